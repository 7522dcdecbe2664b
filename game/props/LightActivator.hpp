// Lights whose animation stands still until something enters the volume.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class LightActivator : public orca::Component {
 public:
  orca::Ref<orca::Animator> toActivate;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_LightActivator();

}  // namespace game
