/*
 * Attaches a projectile to its shooter on start, lines it up in z and schedules its removal. The
 * BulletStatus on the same object supplies the shooter and the hit effect, so both must be filled
 * in before start runs.
 */
#include "game/combat/BulletSetParentC.hpp"

#include "engine/kits/combat/bullet_status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void BulletSetParentC::start() {
  orca::BulletStatus& status = orca::must(gameObject().getComponent<orca::BulletStatus>());
  hitEffect = status.hitEffect;
  orca::Transform& t = transform();
  if (setRotation) t.setEulerAngles(rotationSetTo);
  orca::Transform& shooter = status.shooter->transform();
  t.setParent(&shooter);
  orca::vec3 p = t.position();
  // Only z is taken from the shooter: with p at (3, 1, 9) and the shooter at z 5, the result is
  // (3, 1, 5).
  t.setPosition({p.x, p.y, shooter.position().z});
  orca::engine().destroy(&gameObject(), duration);
}

void BulletSetParentC::onTriggerEnter(orca::Collider& other) {
  if (penetrate || !other.gameObject().compareTag("Wall")) return;
  orca::Transform& t = transform();
  // The effect is optional; without one the projectile just disappears.
  if (orca::GameObject* effect = hitEffect.get()) orca::engine().instantiate(*effect, t.position(), t.rotation());
  orca::engine().destroy(&gameObject());
}

void describe_BulletSetParentC() {
  orca::describe<BulletSetParentC>("BulletSetParentC")
      .field<&BulletSetParentC::duration>("duration")
      .field<&BulletSetParentC::penetrate>("penetrate")
      .field<&BulletSetParentC::setRotation>("setRotation")
      .field<&BulletSetParentC::rotationSetTo>("rotationSetTo");
}

}  // namespace game
