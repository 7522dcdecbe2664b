/*
 * Turns a button press into a saved difficulty and a scene change. The three button methods differ
 * only in the number they pass to choose(), while start() reads the saved number back into
 * `speed`.
 */
#include "game/frontend/selectmode.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

selectmode* selectmode::instance = nullptr;

void selectmode::start() {
  instance = this;
  speed = orca::Prefs::getInt(keys::kClowns);
}

void selectmode::easy() {
  orca::log("clicked");
  choose(2);
}

void selectmode::medium() { choose(3); }

void selectmode::difficult() { choose(4); }

void selectmode::choose(int difficulty) {
  speed = difficulty;
  // Saved before the scene change is requested, so the next scene can already read it.
  orca::Prefs::setInt(keys::kClowns, difficulty);
  orca::engine().loadScene("Loading");
}

void describe_selectmode() {
  orca::describe<selectmode>("selectmode")
      .field<&selectmode::speed>("speed")
      .op("easy", &selectmode::easy)
      .op("medium", &selectmode::medium)
      .op("difficult", &selectmode::difficult)
      .instance(&selectmode::instance);
}

}  // namespace game
