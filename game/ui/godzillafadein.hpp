// A curtain image that swaps two objects behind it: `fadein` covers the screen, and as it
// clears `godzilla` is off and `kong` on.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class godzillafadein : public orca::Component {
 public:
  static constexpr float kHold = 1.0f;

  orca::Ref<orca::Image> imagefade;
  orca::Ref<orca::GameObject> godzilla;
  orca::Ref<orca::GameObject> kong;

  void onEnable() override;
  void start() override;

  void fadein();
  orca::Co WAiting();
};

void describe_godzillafadein();

}  // namespace game
