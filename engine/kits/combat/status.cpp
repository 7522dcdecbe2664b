/*
 * Keeps a fighter's numbers and turns hits into damage, death and messages. Enabled statuses list
 * themselves in a shared registry, which the targeting code reads through living. OnDamage lowers
 * health and calls Death at zero, while GainEXP calls LevelUp as often as the experience allows.
 * Death reports to the manager object that start looked up, so start must have run first.
 */
#include "engine/kits/combat/status.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
std::vector<Status*>& registry() {
  static std::vector<Status*> all;
  return all;
}
bool rolled(int percent) { return percent > 0 && Random::range(0, 100) < percent; }
}  // namespace

// Returns the live list, not a copy: enabling or disabling a status while looping over it would
// invalidate the loop.
const std::vector<Status*>& Status::living() { return registry(); }

void Status::onEnable() { registry().push_back(this); }

void Status::onDisable() {
  auto& all = registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Looked up once here, so the tagged object must already exist when this status starts.
void Status::start() { gameManager_ = engine().findWithTag("GameManager"); }

void Status::update() {
  if (!gameObject().compareTag("Player")) return;
  // Measured against the fixed display amount, not maxHealth: 100 health fills a quarter of the
  // image.
  if (Image* mask = healthMask.get()) mask->setFillAmount(health / kDisplayHealth);
}

int Status::OnDamage(int attack, int element, bool magic) {
  // The flags come first, so no chance is rolled for a hit they already stop.
  if (dead_ || invulnerable || guard || rolled(evadeChance) || rolled(guardChance)) return 0;
  // An element outside the list counts as plain, at 100 percent.
  int effective = element >= 0 && element < static_cast<int>(elementEffective.size())
                      ? elementEffective[static_cast<size_t>(element)]
                      : 100;
  // Defence comes off before scaling: attack 25 against defence 5 at 200 percent deals 40. Attack
  // 3 against defence 5 would be negative, so the minimum of 1 applies and a hit cannot heal.
  int dealt = std::max(1, (attack - (magic ? mdef : def)) * effective / 100);
  health -= static_cast<float>(dealt);
  if (health <= 0) {
    health = 0;
    Death();
  }
  return dealt;
}

void Status::GainEXP(int gain) {
  exp += gain;
  // Loops because one gain can cover several levels: from 0 of 100, a gain of 230 leaves 130 of
  // 125, then 5 of 156. A maxExp of 0 or less would never end the loop, hence the first test.
  while (maxExp > 0 && exp >= maxExp) {
    exp -= maxExp;
    LevelUp();
  }
}

// Each level needs a quarter more experience and makes the fighter a little stronger and whole.
void Status::LevelUp() {
  ++level;
  maxExp += maxExp / 4;
  atk += 2;
  def += 1;
  matk += 2;
  mdef += 1;
  maxHealth += 20;
  maxMana += 10;
  health = maxHealth;
  mana = maxMana;
}

void Status::Death() {
  if (dead_) return;
  // Set before any message goes out, so a receiver that damages or kills this fighter again cannot
  // run the death twice.
  dead_ = true;
  GameObject& self = gameObject();
  if (self.compareTag("Enemy")) tellGameManager(kKillMessage);
  if (!deathMessage.empty()) self.sendMessage(deathMessage);
  engine().destroy(&self);
  if (GameObject* body = deathBody.get())
    engine().instantiate(*body, self.transform().position(), self.transform().rotation());
  else
    log("This Object didn't assign the Death Body");
  if (self.compareTag("Player")) tellGameManager(kFailMessage);
}

// The manager found when this status started; used without a check, as a level must have one.
void Status::tellGameManager(const char* message) { gameManager_->sendMessage(message); }

// "Damage" is registered in place of OnDamage, giving callers by name a hit with a single
// argument.
void describe_Status() {
  describe<Status>("Status")
      .field<&Status::level>("level")
      .field<&Status::health>("health")
      .field<&Status::maxHealth>("maxHealth")
      .field<&Status::mana>("mana")
      .field<&Status::maxMana>("maxMana")
      .field<&Status::exp>("exp")
      .field<&Status::maxExp>("maxExp")
      .field<&Status::atk>("atk")
      .field<&Status::def>("def")
      .field<&Status::matk>("matk")
      .field<&Status::mdef>("mdef")
      .field<&Status::elementEffective>("elementEffective")
      .field<&Status::evadeChance>("evadeChance")
      .field<&Status::guardChance>("guardChance")
      .field<&Status::guard>("guard")
      .field<&Status::invulnerable>("invulnerable")
      .field<&Status::spawnPointName>("spawnPointName")
      .field<&Status::mainModel>("mainModel")
      .field<&Status::deathBody>("deathBody")
      .field<&Status::deathMessage>("deathMessage")
      .field<&Status::healthMask>("healthMask")
      .op("Damage", &Status::Damage)
      .op("GainEXP", &Status::GainEXP)
      .op("LevelUp", &Status::LevelUp)
      .op("Death", &Status::Death);
}

}  // namespace orca
