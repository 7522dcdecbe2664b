/*
 * Counts rams down from full health and reports the win through the GameManager found on
 * `levelupp`.
 */
#include "game/level/outcome/collisionchase.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void collisionchase::start() {
  health = kFull;
  // Time scale is global, so a pause left over from elsewhere would otherwise carry into this
  // level.
  orca::engine().time.timeScale = 1;
}

void collisionchase::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("criminal")) return;
  // Reaching exactly 0 needs `kFull` to be a multiple of `kPerHit`: 100 by 20 gets there on the
  // fifth ram, while steps of 30 would jump from 10 to -20.
  health -= kPerHit;
  slid->setValue(static_cast<float>(health));
  // Exactly 0: a sixth ram (down to -20) never wins a second time.
  if (health != 0) return;
  orca::must(levelupp->getComponent<GameManager>()).onSuccess();
  orca::log("levelup");
}

void describe_collisionchase() {
  orca::describe<collisionchase>("collisionchase")
      .field<&collisionchase::health>("health")
      .field<&collisionchase::slid>("slid")
      .field<&collisionchase::levelupp>("levelupp");
}

}  // namespace game
