// The second level list, unlocked by "openlevel2": its first six levels are always open, and
// its choices lead through "Loading" or the character selection. Child i of `container` is the
// button of level i + 1.
#pragma once
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class Levelmanager2 : public orca::Component {
 public:
  int level = 1;
  std::vector<orca::AssetPtr<orca::Sprite>> levelIcons;
  orca::Ref<orca::GameObject> container;
  orca::AssetPtr<orca::Sprite> lockImage;

  void start() override;
  void update() override;

  // Bound to buttons: when `n` is not above "openlevel2", "key" = n and "Loading" loads.
  void setupLevel(int n);
  // The same, choosing the second character ("PlayerSelect" = 1) too.
  void setuplevel2(int n);

  // When `n` is not above "openlevel2": "key" = n and "characterselection" loads.
  static void setLevel(int n);
  // Raises "openlevel2" to `n` when it is lower, adding 100 to "MoneyAmount".
  static void UpdateLevel(int n);
  static int GetLevel();

 private:
  static bool choose(int n);
  void showButton(orca::GameObject& button, int i, int open) const;
};

void describe_Levelmanager2();

}  // namespace game
