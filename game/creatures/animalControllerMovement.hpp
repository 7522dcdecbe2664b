// A walker steered relative to the camera: "Horizontal"/"Vertical" pick a heading around the
// camera's yaw; the body turns there smoothly while the character controller walks it at once.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/character_controller.hpp"

namespace game {

class animalControllerMovement : public orca::Component {
 public:
  orca::Ref<orca::CharacterController> controller;
  orca::Ref<orca::GameObject> cam;
  float speed = 6.0f;
  float turnSmoothTime = 0.1f;

  void update() override;

 private:
  float turnSmoothVelocity = 0.0f;
};

void describe_animalControllerMovement();

}  // namespace game
