// Shows `water` while the main camera (a collider tagged "MainCamera") is inside this
// object's trigger volume, and hides it when the camera leaves.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class WaterDisplay : public orca::Component {
 public:
  orca::Ref<orca::GameObject> water;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerStay(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;
};

void describe_WaterDisplay();

}  // namespace game
