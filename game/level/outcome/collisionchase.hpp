// A ram counter: every "criminal" that enters its trigger volume takes 20 from `health`, which
// the slider shows; the ram that brings it to exactly 0 wins the level.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class collisionchase : public orca::Component {
 public:
  static constexpr int kFull = 100;
  static constexpr int kPerHit = 20;

  int health = kFull;
  orca::Ref<orca::Slider> slid;
  orca::Ref<orca::GameObject> levelupp;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_collisionchase();

}  // namespace game
