// The main level list, and the game's level-progress entry points: which level is being
// played ("key"), selecting the next one, and unlocking ("openlevel", paying into the money
// counter). The list is a row of level buttons under `container`; child i is level i + 1.
#pragma once
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class levelmanager : public orca::Component {
 public:
  int level = 1;
  std::vector<orca::AssetPtr<orca::Sprite>> levelIcons;
  orca::Ref<orca::GameObject> container;
  orca::AssetPtr<orca::Sprite> lockImage;
  orca::Ref<orca::Scrollbar> Scrollbar;

  void start() override;
  void update() override;

  // Bound to each level button: selects level `n` (from 1) when it is unlocked.
  void setupLevel(int n);
  // Bound to the scroll bar's value changes: keeps its position in "ScrollValue".
  void ScrollValue();

  // Selects level `n` when it is not above "openlevel": "key" = n and the scene "Loading"
  // loads at the end of the frame. A locked level is ignored.
  static void setLevel(int n);
  // Raises "openlevel" to `n` when it is lower, adding 100 to "MoneyAmount".
  static void UpdateLevel(int n);
  // The level being played: the value of "key".
  static int GetLevel();

 private:
  // The selection rule of setLevel and setupLevel, after their first log line.
  static void select(int n);
  // Shows button `i` (from 0) unlocked or locked for the unlocked level `open`.
  void showButton(orca::GameObject& button, int i, int open) const;
};

void describe_levelmanager();

}  // namespace game
