// The gameplay camera rig: stands on the followed object after every frame update and turns
// with the right stick and the pointer, its pitch held between -5 degrees and `clampAngle`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class SmoothCameraFollow : public orca::Component {
 public:
  static constexpr float kLowestPitch = -5.0f;

  orca::Ref<orca::GameObject> CameraFollowObj;
  float clampAngle = 80.0f;
  float inputSensitivitty = 150.0f;
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  float finalInputX = 0.0f;
  float finalInputZ = 0.0f;

  void start() override;
  void update() override;
  void lateUpdate() override;

  float yaw() const { return rotY; }
  float pitch() const { return rotX; }

 private:
  float rotY = 0.0f;
  float rotX = 0.0f;
};

void describe_SmoothCameraFollow();

}  // namespace game
