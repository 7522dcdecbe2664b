/*
 * Carries a projectile from launch to impact. The launcher calls Setup on the new shot, which
 * fixes its side and raises its damage; onTriggerEnter then filters contacts by side, hurts the
 * target and sets off the bomb if one is enabled. Direct hits and the blast share hit, so both
 * deal the same totalDamage.
 */
#include "engine/kits/combat/bullet_status.hpp"

#include "engine/core/engine.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void BulletStatus::Setup(GameObject& from, int power) {
  shooter = &from;
  shooterTag = std::string(combat::sideOf(from.tag));
  // Adds to totalDamage, so call it once per shot, with magic already set. In whole numbers:
  // damage 10, atk 5 and power 150 give 10 + 7 = 17.
  if (Status* s = from.getComponent<Status>()) totalDamage += (magic ? s->matk : s->atk) * power / 100;
}

void BulletStatus::onTriggerEnter(Collider& other) {
  GameObject& target = other.gameObject();
  // A destroyed shot can still report contacts until its removal, and this keeps it from hitting
  // again.
  if (gameObject().removalPending() || !combat::opposes(shooterTag, target.tag)) return;
  hit(target);
  Transform& t = transform();
  if (GameObject* effect = hitEffect.get()) engine().instantiate(*effect, t.position(), t.rotation());
  if (bombHitSetting.enable) ExplosionDamage();
  if (!penetrate) engine().destroy(&gameObject());
}

void BulletStatus::ExplosionDamage() {
  if (!bombHitSetting.enable) return;
  // Spent before the blast, so a penetrating shot explodes at its first opposing contact and not
  // at later ones.
  bombHitSetting.enable = false;
  Transform& t = transform();
  if (GameObject* effect = bombHitSetting.bombEffect.get()) engine().instantiate(*effect, t.position(), t.rotation());
  for (Collider* c : Physics::overlapSphere(t.position(), bombHitSetting.bombRadius)) {
    GameObject& target = c->gameObject();
    if (combat::opposes(shooterTag, target.tag)) hit(target);
  }
}

void BulletStatus::hit(GameObject& target) {
  // The collider may sit on a child of the fighter, so the status is also sought among its
  // parents.
  if (Status* s = target.getComponentInParent<Status>()) s->OnDamage(totalDamage, element, magic);
}

void describe_BulletStatus() {
  describe<BulletStatus>("BulletStatus")
      .field<&BulletStatus::hitEffect>("hitEffect")
      .field<&BulletStatus::shooter>("shooter")
      .field<&BulletStatus::totalDamage>("totalDamage")
      .field<&BulletStatus::shooterTag>("shooterTag")
      .field<&BulletStatus::element>("element")
      .field<&BulletStatus::magic>("magic")
      .field<&BulletStatus::penetrate>("penetrate")
      .field<&BulletStatus::bombHitSetting>("bombHitSetting")
      .op("ExplosionDamage", &BulletStatus::ExplosionDamage);
}

}  // namespace orca
