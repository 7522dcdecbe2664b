// The main level list, and the game's level-progress entry points: which level is being
// played ("key"), selecting the next one, and unlocking ("openlevel", paying into the money
// counter).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class levelmanager : public orca::Component {
 public:
  // Selects level `n` when it is not above "openlevel": "key" = n and the scene "Loading"
  // loads at the end of the frame. A locked level is ignored.
  static void setLevel(int n);
  // Raises "openlevel" to `n` when it is lower, adding 100 to "MoneyAmount".
  static void UpdateLevel(int n);
  // The level being played: the value of "key".
  static int GetLevel();

 private:
  // The selection rule of setLevel, after its first log line.
  static void select(int n);
};

void describe_levelmanager();

}  // namespace game
