/*
 * Replaces the summoner's pet with a new one and then removes its own object, all within start().
 * The summoner is the shooter in this object's BulletStatus, so that must be set before start()
 * runs. With autoSetLvStatus on, currentLv is taken from the summoner before CalculateStatLv()
 * fills the stats, because part() reads it.
 */
#include "game/combat/SpawnPetC.hpp"

#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/friend_ai.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void SpawnPetC::start() {
  orca::GameObject& summoner = *orca::must(gameObject().getComponent<orca::BulletStatus>()).shooter;
  orca::AttackTrigger& attack = orca::must(summoner.getComponent<orca::AttackTrigger>());
  // The old pet is put to death before attack.pet is overwritten, while the reference to it is
  // still at hand.
  if (orca::GameObject* old = attack.pet.get()) orca::must(old->getComponent<orca::Status>()).Death();
  orca::vec3 at = transform().position() + orca::vec3(0, additionY, 0);
  orca::GameObject* pet = orca::engine().instantiate(*petPrefab, at, summoner.transform().rotation());
  if (auto* ai = pet->getComponent<orca::FriendAI>()) ai->master = &summoner;
  attack.pet = pet;
  if (autoSetLvStatus) {
    currentLv = orca::must(summoner.getComponent<orca::Status>()).level;
    CalculateStatLv(*pet);
  }
  orca::engine().destroy(&gameObject());
}

// Blends the two values by level in whole numbers: low 10, high 50, maxLevel 5 and level 3 give 10
// * 2 / 4 = 5 plus 50 * 2 / 4 = 25, so 30. Level 1 gives low and maxLevel gives high; each half
// drops its own fraction.
int SpawnPetC::part(int low, int high) {
  // A maxLevel of 1 would make the divisor zero.
  if (maxLevel <= 1) return high;
  min = low * (maxLevel - currentLv) / (maxLevel - 1);
  max = high * (currentLv - 1) / (maxLevel - 1);
  return min + max;
}

void SpawnPetC::CalculateStatLv(orca::GameObject& pet) {
  orca::Status& s = orca::must(pet.getComponent<orca::Status>());
  if (maxLevel <= 1)
    orca::log("SpawnPetC on '" + gameObject().path() + "': maxLevel " + std::to_string(maxLevel) +
              " must be above 1; the pet takes maxStatus");
  s.atk = part(minStatus.atk, maxStatus.atk);
  s.def = part(minStatus.def, maxStatus.def);
  s.matk = part(minStatus.matk, maxStatus.matk);
  s.mdef = part(minStatus.mdef, maxStatus.mdef);
  s.maxHealth = static_cast<float>(part(minStatus.maxHealth, maxStatus.maxHealth));
  // Filled after the new maximum is set, so the pet starts at full health; mana is handled the
  // same way.
  s.health = s.maxHealth;
  s.maxMana = part(minStatus.maxMana, maxStatus.maxMana);
  s.mana = s.maxMana;
}

void describe_SpawnPetC() {
  orca::describe<SpawnPetC>("SpawnPetC")
      .field<&SpawnPetC::petPrefab>("petPrefab")
      .field<&SpawnPetC::additionY>("additionY")
      .field<&SpawnPetC::autoSetLvStatus>("autoSetLvStatus")
      .field<&SpawnPetC::maxLevel>("maxLevel")
      .field<&SpawnPetC::minStatus>("minStatus")
      .field<&SpawnPetC::maxStatus>("maxStatus");
}

}  // namespace game
