// Tumbles about its own x and y axes at `m_Speed` degrees a second each.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class AutoRotate : public orca::Component {
 public:
  float m_Speed = 30.0f;

  void update() override;
};

void describe_AutoRotate();

}  // namespace game
