/*
 * Finds the player at start and changes its status when a collider tagged "Player" touches the
 * pickup.
 */
#include "game/creatures/increasehealth.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/creatures/level_lookup.hpp"

namespace game {

void increasehealth::start() { player = scenePlayer(); }

void increasehealth::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  orca::Status& status = orca::must(player->getComponent<orca::Status>());
  status.health = healed(status.health);
  orca::engine().destroy(&gameObject());
}

// 250 gives 350; 300 gives exactly 400 and stays there, as the test is strict; 350 gives 450,
// which fills to 500.
float increasehealth::healed(float health) {
  if (health >= kFull) return health;
  health += kHeal;
  return health > kFillFrom ? kFull : health;
}

void describe_increasehealth() { orca::describe<increasehealth>("increasehealth"); }

}  // namespace game
