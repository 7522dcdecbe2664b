// A guidance arrow: every frame it turns its forward axis towards the live mission checkpoint
// (the object tagged "CP"), and stays as it is while there is none.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ArrowPointer : public orca::Component {
 public:
  void update() override;
};

void describe_ArrowPointer();

}  // namespace game
