// Lights that switch on, with their animation, the first time something enters the volume;
// later entries replay the animation.
#pragma once
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"

namespace game {

class CarLights : public orca::Component {
 public:
  orca::Ref<orca::GameObject> lightToActivate;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

 private:
  orca::Ref<orca::Animation> anim;
};

void describe_CarLights();

}  // namespace game
