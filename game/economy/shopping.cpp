/*
 * Ties a trigger area, a popup and the shared money counter together. The trigger opens the popup,
 * yesbtn charges the counter and counts the purchase in `a`, and update compares that count with
 * the task's target.
 */
#include "game/economy/shopping.hpp"

#include "engine/physics/collider.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

namespace {
constexpr int kPrice = 20;
constexpr int kPurchasesForTask = 3;
}  // namespace

void shopping::update() {
  if (a != kPurchasesForTask) return;
  bag->setActive(true);
  orca::must(LevelManager::Instance).TaskCompleted(ObjectiveName);
}

void shopping::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("Player")) buypopup->setActive(true);
}

void shopping::yesbtn() {
  playertexturechange& counter = orca::must(playertexturechange::instance);
  // A balance of exactly 20 is enough; at 19 nothing is charged or counted and the popup stays
  // open.
  if (counter.moneyAmount < kPrice) return;
  ++a;
  counter.moneyAmount -= kPrice;
  // Saved at once, because the counter reloads the preference every frame and would otherwise
  // bring the old amount back.
  orca::Prefs::setInt(keys::kMoneyAmount, counter.moneyAmount);
  nobtn();
}

void shopping::nobtn() {
  buypopup->setActive(false);
  p1->setActive(false);
  p2->setActive(false);
}

void describe_shopping() {
  orca::describe<shopping>("shopping")
      .field<&shopping::a>("a")
      .field<&shopping::buypopup>("buypopup")
      .field<&shopping::p1>("p1")
      .field<&shopping::p2>("p2")
      .field<&shopping::bag>("bag")
      .field<&shopping::ObjectiveName>("ObjectiveName")
      .op("yesbtn", &shopping::yesbtn)
      .op("nobtn", &shopping::nobtn);
}

}  // namespace game
