/*
 * Holds a projectile still for a delay, then lets update fly it through the shared helpers. The
 * sequence begun in start sets the moving flag that update waits for.
 */
#include "game/combat/DelayBulletMove.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/projectile_hits.hpp"

namespace game {

void DelayBulletMove::start() {
  hitEffect = projectile::prepare(gameObject());
  startSequence(DelayTime());
}

orca::Co DelayBulletMove::DelayTime() {
  co_await orca::waitSeconds(delay);
  moving = true;
  // The lifetime counts from the end of the delay: with delay 1 and duration 2, removal comes 3
  // seconds after the start.
  orca::engine().destroy(&gameObject(), duration);
}

void DelayBulletMove::update() {
  if (moving) projectile::fly(gameObject(), relativeDirection, speed);
}

void DelayBulletMove::onTriggerEnter(orca::Collider& other) {
  // This does not look at moving, so a wall can also end the projectile during the delay.
  if (other.gameObject().compareTag("Wall")) projectile::hitWall(gameObject(), hitEffect.get());
}

void describe_DelayBulletMove() {
  orca::describe<DelayBulletMove>("DelayBulletMove")
      .field<&DelayBulletMove::delay>("delay")
      .field<&DelayBulletMove::speed>("speed")
      .field<&DelayBulletMove::relativeDirection>("relativeDirection")
      .field<&DelayBulletMove::duration>("duration")
      .field<&DelayBulletMove::hitEffect>("hitEffect")
      .op("DelayTime", &DelayBulletMove::DelayTime);
}

}  // namespace game
