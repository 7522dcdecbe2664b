// Locks and hides the mouse pointer once, when it starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class LockMouseC : public orca::Component {
 public:
  void start() override;
};

void describe_LockMouseC();

}  // namespace game
