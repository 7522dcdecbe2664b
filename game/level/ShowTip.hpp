// A tip picture near the bottom-right corner of the screen, shown until the player presses "h" (and
// shown again on the next press).
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/texture.hpp"

namespace game {

class ShowTip : public orca::Component {
 public:
  orca::AssetPtr<orca::Texture> tip;
  bool show = true;

  void update() override;
  void onGUI() override;
};

void describe_ShowTip();

}  // namespace game
