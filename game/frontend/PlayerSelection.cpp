/*
 * Stores the choice under the key that PlayerManager::start() reads in the combat scene, so
 * Selectplayer() has to run before that scene loads. The index is stored unchecked; PlayerManager
 * acts on 0 and 1 only.
 */
#include "game/frontend/PlayerSelection.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void PlayerSelection::Selectplayer(int index) { orca::Prefs::setInt(keys::kPlayerSelect, index); }

void PlayerSelection::OnPlayKong() { orca::engine().loadScene("GodzillaLevel"); }

void PlayerSelection::OnPlayGodzilla() { orca::engine().loadScene("HulkLevel"); }

void describe_PlayerSelection() {
  orca::describe<PlayerSelection>("PlayerSelection")
      .op("Selectplayer", &PlayerSelection::Selectplayer)
      .op("OnPlayKong", &PlayerSelection::OnPlayKong)
      .op("OnPlayGodzilla", &PlayerSelection::OnPlayGodzilla);
}

}  // namespace game
