// Turns once a second about its own vertical axis.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class rotation : public orca::Component {
 public:
  void update() override;
};

void describe_rotation();

}  // namespace game
