// A curtain image: `fadein` covers the screen for 2 seconds and clears it again.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class ImageFadder : public orca::Component {
 public:
  static constexpr float kHold = 2.0f;

  orca::Ref<orca::Image> imagefade;

  void onEnable() override;

  void fadein();
  orca::Co WAiting();
};

void describe_ImageFadder();

}  // namespace game
