/*
 * Builds the row of level buttons from two saved numbers, the level being played and the highest
 * unlocked one, and changes those numbers when a level is chosen or unlocked. start() repairs the
 * saved values first, because the scroll position, the highlight and the button pictures are all
 * worked out from them. The static functions read and write the saved values and touch no member,
 * so they also work in a scene without a list. Levels count from 1 and buttons from 0, which
 * explains the "- 1" in several places.
 */
#include "game/frontend/levelmanager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/frontend/level_list.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;

void levelmanager::start() {
  orca::engine().time.timeScale = 1.0f;
  orca::engine().screen.orientation = orca::ScreenOrientation::LandscapeLeft;
  // With no saved progress, both numbers start at 1, so the first level is unlocked and selected.
  // The stored "key" is overwritten here even if it had a value.
  if (!Prefs::hasKey(keys::kOpenLevel)) {
    Prefs::setInt(keys::kOpenLevel, 1);
    Prefs::setInt(keys::kKey, 1);
    orca::log("doesnt have key");
  } else if (Prefs::getInt(keys::kOpenLevel) < 1) {
    // A damaged value (below 1, or not a whole number) would lock every level for good.
    orca::log("levelmanager: the saved \"openlevel\" is not a level; level 1 is open again");
    Prefs::setInt(keys::kOpenLevel, 1);
    if (Prefs::getInt(keys::kKey) < 1) Prefs::setInt(keys::kKey, 1);
  }
  // A position the player scrolled to takes precedence over one worked out from the level.
  if (Prefs::hasKey(keys::kScrollValue)) {
    Scrollbar->setValue(Prefs::getFloat(keys::kScrollValue));
  } else if (const int buttons = static_cast<int>(container->transform().childCount());
             buttons > 1 && Prefs::getInt(keys::kKey) > 1) {
    // Never scrolled by hand: bring the level being played into view rather than level 1.
    const int current = std::clamp(Prefs::getInt(keys::kKey), 1, buttons);
    // Spreads the levels evenly over the bar's 0 to 1 range: with 20 buttons, level 1 gives 0,
    // level 5 gives 4/19 (about 0.21) and level 20 gives 1. The check for more than one button
    // keeps the divisor above zero.
    Scrollbar->setValue(static_cast<float>(current - 1) / static_cast<float>(buttons - 1));
  }
  orca::log(levellist::keyText("key", keys::kKey) + levellist::keyText("openlevel", keys::kOpenLevel));
  // Must be set before the loop below, since showButton() compares each button with it.
  level = Prefs::getInt(keys::kKey);
  // A saved level with no button of its own (a damaged "key") highlights nothing; the rest of
  // the list is still built, so the player can choose again.
  if (orca::GameObject* current = levellist::at(*container, level - 1))
    levellist::child(*current, 0).setActive(true);
  else
    orca::log("levelmanager: no button for level " + std::to_string(level));
  const int open = Prefs::getInt(keys::kOpenLevel);
  for (size_t i = 0; i < container->transform().childCount(); ++i)
    showButton(container->transform().child(i)->gameObject(), static_cast<int>(i), open);
}

void levelmanager::update() {
  if (orca::Input::getKey(orca::KeyCode::Escape)) orca::engine().loadScene("Loading");
  orca::log(std::to_string(Prefs::getInt(keys::kOpenLevel)));
}

void levelmanager::showButton(orca::GameObject& button, int i, int open) const {
  // `open` is a level number and `i` an index, so open = 3 unlocks indices 0 to 2, which are
  // levels 1 to 3.
  if (i < open) {
    // An unlocked button with no entry in levelIcons keeps the picture it already has, and its
    // child 2 is left alone.
    if (i < static_cast<int>(levelIcons.size())) {
      levellist::setPicture(button, levelIcons[static_cast<size_t>(i)]);
      levellist::child(button, 2).setActive(true);
    }
    // Child 1 appears on the levels before the one being played: level = 3 turns it on for indices
    // 0 and 1.
    if (i < level - 1) levellist::child(button, 1).setActive(true);
  } else {
    levellist::setPicture(button, lockImage);
    levellist::child(button, 1).setActive(false);
  }
}

void levelmanager::setupLevel(int n) {
  orca::log(levellist::keyText("selected level outer", keys::kOpenLevel));
  select(n);
}

void levelmanager::ScrollValue() { Prefs::setFloat(keys::kScrollValue, Scrollbar->value()); }

void levelmanager::setLevel(int n) {
  orca::log(" set level character selection123");
  select(n);
}

void levelmanager::select(int n) {
  if (Prefs::getInt(keys::kOpenLevel) < n) return;
  Prefs::setInt(keys::kKey, n);
  orca::engine().loadScene("Loading");
  orca::log(levellist::keyText("selected level inner", keys::kOpenLevel));
}

void levelmanager::UpdateLevel(int n) {
  orca::log(levellist::keyText("update level outer", keys::kOpenLevel));
  // This check has to come before the payment, so that winning an already passed level again pays
  // nothing. With 5 levels open, n = 5 returns here, while n = 6 pays 100 and stores 6.
  if (Prefs::getInt(keys::kOpenLevel) >= n) return;
  levellist::payMoney(100);
  Prefs::setInt(keys::kOpenLevel, n);
  orca::log(std::to_string(n));
  orca::log(levellist::keyText("update level outer", keys::kOpenLevel));
}

int levelmanager::GetLevel() { return Prefs::getInt(keys::kKey); }

void describe_levelmanager() {
  orca::describe<levelmanager>("levelmanager")
      .field<&levelmanager::level>("level")
      .field<&levelmanager::levelIcons>("levelIcons")
      .field<&levelmanager::container>("container")
      .field<&levelmanager::lockImage>("lockImage")
      .field<&levelmanager::Scrollbar>("Scrollbar")
      .op("setupLevel", &levelmanager::setupLevel)
      .op("ScrollValue", &levelmanager::ScrollValue);
}

}  // namespace game
