// A free-look viewer: the secondary pointer button turns the "CameraP" parent with the pointer,
// the wheel widens or narrows the main camera's view (never below 10 degrees), and the middle
// button puts everything back as it was at the start.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class test_mera_ch : public orca::Component {
 public:
  static constexpr float kTurnPerUnit = 10.0f;  // degrees of yaw per unit of "Mouse X"
  static constexpr float kZoomPerUnit = 20.0f;  // degrees of view per unit of wheel
  static constexpr float kNarrowest = 10.0f;

  void start() override;
  void update() override;

 private:
  orca::Ref<orca::GameObject> cameraParent;
  orca::vec3 defaultPosition{0};
  orca::quat defaultRotation{1, 0, 0, 0};
  float defaultZoom = 0.0f;
};

void describe_test_mera_ch();

}  // namespace game
