/*
 * Steers a companion afresh every frame, with no memory of earlier targets. An enemy in detection
 * range takes precedence over the master, and chase does the walking in both cases, differing in
 * where it stops. Firing is left to the AttackTrigger on the same object.
 */
#include "engine/kits/combat/friend_ai.hpp"

#include "engine/core/engine.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void FriendAI::update() {
  if (!combat::playing()) return;
  float dt = engine().time.deltaTime;
  vec3 here = transform().position();
  if (Status* enemy = combat::nearestOpponent(here, "Player", detectRange)) {
    vec3 at = enemy->transform().position();
    chase(at, attackRange, dt);
    // Attack may be called every frame in reach, since it refuses while still recovering.
    if (glm::distance(here, at) <= attackRange)
      if (AttackTrigger* attack = gameObject().getComponent<AttackTrigger>()) attack->Attack();
    // While an enemy is in range the companion does not follow its master.
    return;
  }
  if (GameObject* m = master.get()) chase(m->transform().position(), followDistance, dt);
}

void FriendAI::chase(vec3 target, float stopAt, float dt) {
  // Turning comes before the distance check, so a companion that has stopped still keeps facing
  // its target.
  combat::turnTowards(gameObject(), target, turnSpeed * dt);
  vec3 to = target - transform().position();
  to.y = 0;
  if (glm::length(to) <= stopAt) return;
  combat::moveFighter(gameObject(), transform().forward() * speed * dt);
}

void describe_FriendAI() {
  describe<FriendAI>("FriendAI")
      .field<&FriendAI::master>("master")
      .field<&FriendAI::followDistance>("followDistance")
      .field<&FriendAI::detectRange>("detectRange")
      .field<&FriendAI::attackRange>("attackRange")
      .field<&FriendAI::speed>("speed")
      .field<&FriendAI::turnSpeed>("turnSpeed");
}

}  // namespace orca
