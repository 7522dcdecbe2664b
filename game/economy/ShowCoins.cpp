/*
 * Shows the saved coin balance, reading it afresh every frame so that changes made elsewhere
 * appear without a notification.
 */
#include "game/economy/ShowCoins.hpp"

#include <string>

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void ShowCoins::start() {
  if (!orca::Prefs::hasKey(keys::kCoins)) orca::Prefs::setInt(keys::kCoins, 0);
  // Takes the text from this object, replacing any reference set in the scene.
  CoinsCounter = gameObject().getComponent<orca::Text>();
}

void ShowCoins::update() {
  if (orca::Prefs::hasKey(keys::kCoins)) CoinsCounter->text = std::to_string(orca::Prefs::getInt(keys::kCoins));
}

void describe_ShowCoins() {
  orca::describe<ShowCoins>("ShowCoins").field<&ShowCoins::CoinsCounter>("CoinsCounter");
}

}  // namespace game
