/*
 * Turns off collision between this object and the main player once, after a short wait. start()
 * launches Delay() as a sequence, and the main player is read only after the wait, so one set in
 * the meantime is still found.
 */
#include "game/combat/IgnorePlayerCollisionC.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/GlobalConditionC.hpp"

namespace game {

void IgnorePlayerCollisionC::start() { startSequence(Delay()); }

orca::Co IgnorePlayerCollisionC::Delay() {
  co_await orca::waitSeconds(kDelay);
  orca::GameObject* player = GlobalConditionC::mainPlayer.get();
  if (!player) co_return;
  orca::Physics::ignoreCollision(&orca::must(player->getComponent<orca::Collider>()),
                                 &orca::must(gameObject().getComponent<orca::Collider>()));
}

void describe_IgnorePlayerCollisionC() {
  orca::describe<IgnorePlayerCollisionC>("IgnorePlayerCollisionC").op("Delay", &IgnorePlayerCollisionC::Delay);
}

}  // namespace game
