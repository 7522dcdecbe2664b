// An enemy's health on a world-space slider: every frame the slider shows the health of the
// status on its own object or its nearest parent that has one.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class SetEnemyHealth : public orca::Component {
 public:
  orca::Ref<orca::Slider> slider;

  void update() override;
};

void describe_SetEnemyHealth();

}  // namespace game
