// Wins the level as soon as it starts: placed on an object that a level switches on when its
// goal is reached (an arrival, the end of a scene).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class levelcomp : public orca::Component {
 public:
  void start() override;
};

void describe_levelcomp();

}  // namespace game
