// The status of a projectile: who shot it and for which side, the damage it deals on contact
// with a fighter of the other side, its hit effect, and its bomb setting. A projectile that
// hits is removed unless it penetrates; it never hurts its shooter's side.
#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/kits/combat/BombHit.hpp"

namespace orca {

class Collider;

class BulletStatus : public Component {
 public:
  Ref<GameObject> hitEffect;
  Ref<GameObject> shooter;
  int totalDamage = 10;
  // "Player" (hurts "Enemy") or "Enemy" (hurts "Player" and "Ally").
  std::string shooterTag = "Player";
  int element = 0;
  bool magic = false;
  bool penetrate = false;
  BombHit bombHitSetting;

  void onTriggerEnter(Collider& other) override;

  // Sets who fired this projectile: its side and its damage, `power` percent of the shooter's
  // attack (its magic attack for a magic projectile) added to the projectile's own damage.
  void Setup(GameObject& from, int power = 100);
  // Deals the damage to every opposing collider within the bomb radius, once; then the bomb is spent.
  void ExplosionDamage();

 private:
  void hit(GameObject& target);
};

void describe_BulletStatus();

}  // namespace orca
