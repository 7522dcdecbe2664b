// A camera that orbits a target about the vertical axis, `RotateSpeed` degrees per frame scaled
// by the time scale, always looking at the target plus `Offset`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class EventCamera : public orca::Component {
 public:
  orca::Ref<orca::GameObject> StartPoint;
  orca::Ref<orca::GameObject> Target;
  orca::vec3 Offset{0};
  float RotateSpeed = 0;

  void start() override;
  void update() override;
};

void describe_EventCamera();

}  // namespace game
