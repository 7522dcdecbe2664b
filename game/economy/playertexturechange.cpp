/*
 * Mirrors the saved money into a field and two labels, and publishes the component through a
 * static pointer. The saved value wins: a change made to moneyAmount alone is overwritten at the
 * next update, so a spender must also write the preference, as shopping::yesbtn does.
 */
#include "game/economy/playertexturechange.hpp"

#include <string>

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

playertexturechange* playertexturechange::instance = nullptr;

void playertexturechange::start() {
  instance = this;
  moneyAmount = orca::Prefs::getInt(keys::kMoneyAmount);
}

void playertexturechange::update() {
  moneyAmount = orca::Prefs::getInt(keys::kMoneyAmount);
  moneyAmountText->text = std::to_string(moneyAmount);
  moneyAmountText1->text = std::to_string(moneyAmount);
}

void describe_playertexturechange() {
  orca::describe<playertexturechange>("playertexturechange")
      .field<&playertexturechange::moneyAmount>("moneyAmount")
      .field<&playertexturechange::moneyAmountText>("moneyAmountText")
      .field<&playertexturechange::moneyAmountText1>("moneyAmountText1")
      .instance(&playertexturechange::instance);
}

}  // namespace game
