/*
 * Counts the player's way through a chain of rings. The count is the index in the
 * checkpointsScript found by tag, shared by the rings, and each ring destroys itself once it has
 * advanced it. Below the ring count the script is asked to activate the next ring; at the count
 * the game manager is told of success.
 */
#include "game/missions/CheckPointsTriggerd.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/level/GameManager.hpp"
#include "game/missions/checkpointsScript.hpp"

namespace game {

void CheckPointsTriggerd::start() {
  CheckPoints = orca::engine().findWithTag("Rings");
  GameManager = orca::engine().findWithTag("GameManager");
}

void CheckPointsTriggerd::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  checkpointsScript& chain = orca::must(CheckPoints->getComponent<checkpointsScript>());
  const int rings = static_cast<int>(chain.checkpoints.size());
  // Keeps index from passing the count, so success is not reported again.
  if (chain.index == rings) return;
  ++chain.index;
  // With 3 rings, an entry at index 2 makes it 3 and wins.
  if (chain.index == rings) {
    orca::engine().destroy(&gameObject());
    orca::must(GameManager->getComponent<game::GameManager>()).onSuccess();
    return;
  }
  chain.ActiveCP();
  orca::engine().destroy(&gameObject());
}

void describe_CheckPointsTriggerd() {
  orca::describe<CheckPointsTriggerd>("CheckPointsTriggerd")
      .field<&CheckPointsTriggerd::CheckPoints>("CheckPoints")
      .field<&CheckPointsTriggerd::audioManager>("audioManager")
      .field<&CheckPointsTriggerd::GameManager>("GameManager");
}

}  // namespace game
