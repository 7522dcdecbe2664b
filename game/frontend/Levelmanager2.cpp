/*
 * Shows which levels are open and stores the player's choice for the next scene. "openlevel2"
 * holds the highest open level number and "key" the chosen one, both counted from 1, while
 * children and icons are counted from 0. The button handlers go through choose, which checks the
 * lock before anything is saved or loaded.
 */
#include "game/frontend/Levelmanager2.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/frontend/level_list.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;

namespace {
constexpr int kAlwaysOpen = 6;
}

void Levelmanager2::start() {
  // Time scale belongs to the engine, so a pause set in an earlier scene would carry over.
  orca::engine().time.timeScale = 1.0f;
  orca::engine().screen.orientation = orca::ScreenOrientation::LandscapeLeft;
  // On a first run both keys are seeded; an absent number reads as 0, and choose would then refuse
  // even level 1.
  if (!Prefs::hasKey(keys::kOpenLevel2)) {
    Prefs::setInt(keys::kOpenLevel2, kAlwaysOpen);
    Prefs::setInt(keys::kKey, 1);
    orca::log("doesnt have key");
  }
  level = Prefs::getInt(keys::kKey);
  orca::log(std::to_string(level));
  if (orca::GameObject* current = levellist::at(*container, level))
    if (auto* anim = current->getComponent<orca::Animator>()) anim->setEnabled(true);
  const int open = Prefs::getInt(keys::kOpenLevel2);
  // The first six buttons are always open and keep the look the scene gives them.
  for (size_t i = kAlwaysOpen; i < container->transform().childCount(); ++i)
    showButton(container->transform().child(i)->gameObject(), static_cast<int>(i), open);
}

void Levelmanager2::update() {
  if (orca::Input::getKey(orca::KeyCode::Escape)) orca::engine().loadScene("Menu");
}

void Levelmanager2::showButton(orca::GameObject& button, int i, int open) const {
  // With open = 8, children 6 and 7 (levels 7 and 8) get their icons, while child 8 (level 9) gets
  // the lock.
  if (i < open) {
    // An icon list that is too short leaves the button's own picture in place.
    if (i < static_cast<int>(levelIcons.size())) levellist::setPicture(button, levelIcons[static_cast<size_t>(i)]);
  } else {
    levellist::setPicture(button, lockImage);
    levellist::child(button, 0).setActive(false);
  }
}

// Saves the choice only if the level is open; on false nothing has been written, so callers just
// stop.
bool Levelmanager2::choose(int n) {
  if (n > Prefs::getInt(keys::kOpenLevel2)) return false;
  Prefs::setInt(keys::kKey, n);
  return true;
}

void Levelmanager2::setupLevel(int n) {
  if (choose(n)) orca::engine().loadScene("Loading");
}

void Levelmanager2::setuplevel2(int n) {
  if (!choose(n)) return;
  Prefs::setInt(keys::kPlayerSelect, 1);
  orca::engine().loadScene("Loading");
}

void Levelmanager2::setLevel(int n) {
  if (choose(n)) orca::engine().loadScene("characterselection");
}

void Levelmanager2::UpdateLevel(int n) {
  // Pays only for a real raise: from 7, UpdateLevel(8) adds 100 and stores 8, and a repeat call
  // does nothing.
  if (Prefs::getInt(keys::kOpenLevel2) >= n) return;
  levellist::payMoney(100);
  Prefs::setInt(keys::kOpenLevel2, n);
}

int Levelmanager2::GetLevel() { return Prefs::getInt(keys::kKey); }

void describe_Levelmanager2() {
  orca::describe<Levelmanager2>("Levelmanager2")
      .field<&Levelmanager2::level>("level")
      .field<&Levelmanager2::levelIcons>("levelIcons")
      .field<&Levelmanager2::container>("container")
      .field<&Levelmanager2::lockImage>("lockImage")
      .op("setupLevel", &Levelmanager2::setupLevel)
      .op("setuplevel2", &Levelmanager2::setuplevel2)
      .op("setLevel", &Levelmanager2::setLevel)
      .op("UpdateLevel", &Levelmanager2::UpdateLevel);
}

}  // namespace game
