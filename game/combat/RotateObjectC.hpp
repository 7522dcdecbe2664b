// Turns its object about its own axes at (`rotateX`, `rotateY`, `rotateZ`) degrees a second.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class RotateObjectC : public orca::Component {
 public:
  float rotateX = 0.0f;
  float rotateY = 5.0f;
  float rotateZ = 0.0f;

  void update() override;
};

void describe_RotateObjectC();

}  // namespace game
