/*
 * Shared steps in a projectile's life: setup, flight by setting the position directly, and the end
 * on a wall.
 */
#include "game/combat/projectile_hits.hpp"

#include "engine/kits/combat/bullet_status.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game::projectile {

orca::Ref<orca::GameObject> prepare(orca::GameObject& shot) {
  orca::Ref<orca::GameObject> effect = orca::must(shot.getComponent<orca::BulletStatus>()).hitEffect;
  // A kinematic body is not pushed by forces, so `fly` alone decides the path.
  orca::must(shot.getComponent<orca::Rigidbody>()).isKinematic = true;
  return effect;
}

void hitWall(orca::GameObject& shot, orca::GameObject* hitEffect) {
  orca::Transform& t = shot.transform();
  if (hitEffect) orca::engine().instantiate(*hitEffect, t.position(), t.rotation());
  orca::BulletStatus& status = orca::must(shot.getComponent<orca::BulletStatus>());
  // The blast is set off before the removal because it runs on the shot's own status component.
  if (status.bombHitSetting.enable) status.ExplosionDamage();
  orca::engine().destroy(&shot);
}

void fly(orca::GameObject& shot, orca::vec3 relativeDirection, float speed) {
  orca::Transform& t = shot.transform();
  // The direction's length counts too: (0, 0, 2) at speed 10 over 0.02 s moves 0.4 units.
  t.setPosition(t.position() + t.rotation() * relativeDirection * speed * orca::engine().time.deltaTime);
}

}  // namespace game::projectile
