// Keeps facing a camera (the main one unless told), or faces it once when it starts.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace game {

class LookAtCamera : public orca::Component {
 public:
  orca::Ref<orca::Camera> lookAtCamera;
  bool lookOnlyOnAwake = false;

  void start() override;
  void update() override;

  void LookCam();
};

void describe_LookAtCamera();

}  // namespace game
