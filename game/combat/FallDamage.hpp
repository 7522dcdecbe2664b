// The fall-damage setting of a fighter: whether falls hurt, the shortest fall it survives, the
// damage given, and the effect of a hard landing.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/character_controller.hpp"

namespace game {

class FallDamage : public orca::Component {
 public:
  bool enable = false;
  float minSurviveFall = 0.45f;
  int damageForSeconds = 30;
  float surviveHeight = 0.3f;
  orca::Ref<orca::GameObject> hitEffect;

 private:
  orca::Ref<orca::CharacterController> controller;
};

void describe_FallDamage();

}  // namespace game
