#include "game/frontend/levelmanager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;

void levelmanager::setLevel(int n) {
  orca::log(" set level character selection123");
  select(n);
}

void levelmanager::select(int n) {
  if (Prefs::getInt(keys::kOpenLevel) < n) return;
  Prefs::setInt(keys::kKey, n);
  orca::engine().loadScene("Loading");
  orca::log("selected level inner" + std::to_string(Prefs::getInt(keys::kOpenLevel)));
}

void levelmanager::UpdateLevel(int n) {
  orca::log("update level outer" + std::to_string(Prefs::getInt(keys::kOpenLevel)));
  if (Prefs::getInt(keys::kOpenLevel) >= n) return;
  // The payment starts from the stored counter, so it holds whether or not a money display
  // is in the scene, and whatever else changed the counter earlier in this frame.
  int money = Prefs::getInt(keys::kMoneyAmount) + 100;
  if (playertexturechange::instance) playertexturechange::instance->moneyAmount = money;
  Prefs::setInt(keys::kMoneyAmount, money);
  Prefs::setInt(keys::kOpenLevel, n);
  orca::log(std::to_string(n));
  orca::log("update level outer" + std::to_string(Prefs::getInt(keys::kOpenLevel)));
}

int levelmanager::GetLevel() { return Prefs::getInt(keys::kKey); }

void describe_levelmanager() { orca::describe<levelmanager>("levelmanager"); }

}  // namespace game
