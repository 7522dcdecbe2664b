// Sets its world rotation to fixed Euler angles when it starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class AutoSetRotation : public orca::Component {
 public:
  orca::vec3 rotationSet{0};

  void start() override;
};

void describe_AutoSetRotation();

}  // namespace game
