// The combat levels' player panel, drawn by the immediate-mode GUI: health, mana and experience
// bars over a backing panel, the level number and the health and mana figures.
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/core/asset.hpp"
#include "engine/ui/gui.hpp"

namespace orca {
class Texture;
}  // namespace orca

namespace game {

class HealthBarC : public orca::Component {
 public:
  orca::AssetPtr<orca::Texture> maxHpBar;
  orca::AssetPtr<orca::Texture> hpBar;
  orca::AssetPtr<orca::Texture> mpBar;
  orca::AssetPtr<orca::Texture> expBar;
  orca::vec2 maxHpBarPosition{20, 20};
  orca::vec2 hpBarPosition{152, 48};
  orca::vec2 mpBarPosition{152, 71};
  orca::vec2 expBarPosition{152, 94};
  orca::vec2 levelPosition{24, 86};
  int maxHpBarWidth = 310;
  int maxHpBarHeigh = 115;
  int barHeight = 19;
  int expBarHeight = 8;
  orca::GUIStyle textStyle;
  orca::GUIStyle hpTextStyle;
  float barMultiply = 1.6f;
  orca::Ref<orca::GameObject> player;

  void awake() override;
  void onGUI() override;

  // The bar widths in pixels for a status (not clamped: over 100 % draws longer).
  struct Widths {
    float hp, mp, exp;
  };
  Widths widths(const orca::Status& s) const;
  // Numbers in the shortest general form (350, 350.5).
  static std::string number(float v);

 private:
  float hptext = 100;
};

void describe_HealthBarC();

}  // namespace game
