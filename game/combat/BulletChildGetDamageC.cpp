/*
 * Copies the damage and shooter tag between two BulletStatus components, both of which must exist.
 */
#include "game/combat/BulletChildGetDamageC.hpp"

#include "engine/kits/combat/bullet_status.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void BulletChildGetDamageC::start() {
  orca::BulletStatus& mine = orca::must(gameObject().getComponent<orca::BulletStatus>());
  orca::BulletStatus& from = orca::must(master->getComponent<orca::BulletStatus>());
  // These are copied once, so the master needs its final values before this piece starts.
  mine.totalDamage = from.totalDamage;
  mine.shooterTag = from.shooterTag;
}

void describe_BulletChildGetDamageC() {
  orca::describe<BulletChildGetDamageC>("BulletChildGetDamageC").field<&BulletChildGetDamageC::master>("master");
}

}  // namespace game
