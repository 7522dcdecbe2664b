// A steering display: turns about its own z axis against the heading of its target.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class WheelRotation : public orca::Component {
 public:
  orca::Ref<orca::GameObject> target;

  void update() override;
};

void describe_WheelRotation();

}  // namespace game
