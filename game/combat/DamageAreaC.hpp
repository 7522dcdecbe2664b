// A hurting place (burning oil, a swarm of stingers): each entry of the player is one plain hit
// of `damage` through the status's damage operation.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class DamageAreaC : public orca::Component {
 public:
  int damage = 50;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_DamageAreaC();

}  // namespace game
