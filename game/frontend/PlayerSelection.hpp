// The character-selection screen's buttons: stores the chosen character ("PlayerSelect") and
// loads a character's combat scene.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class PlayerSelection : public orca::Component {
 public:
  // "PlayerSelect" = index (0 the first character, 1 the second).
  void Selectplayer(int index);
  // Each loads the scene of the other character than its name says: "GodzillaLevel".
  void OnPlayKong();
  // Loads "HulkLevel".
  void OnPlayGodzilla();
};

void describe_PlayerSelection();

}  // namespace game
