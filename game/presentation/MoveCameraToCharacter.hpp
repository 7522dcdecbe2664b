// A plain position follower: stands on its target every frame, keeping its own rotation.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class MoveCameraToCharacter : public orca::Component {
 public:
  orca::Ref<orca::GameObject> Target;

  void update() override;
};

void describe_MoveCameraToCharacter();

}  // namespace game
