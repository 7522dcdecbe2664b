// Keeps its object turned toward `player`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class lookatplayer : public orca::Component {
 public:
  orca::Ref<orca::GameObject> player;

  void update() override;
};

void describe_lookatplayer();

}  // namespace game
