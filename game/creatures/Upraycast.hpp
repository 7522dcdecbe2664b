// The up button's ray probe: switches the up button off while something on its layers lies
// within reach above the probe, and on again when nothing does.
#pragma once
#include "engine/core/engine.hpp"
#include "game/creatures/RayProbe.hpp"
#include "game/creatures/up.hpp"

namespace game {

class Upraycast : public orca::Component {
 public:
  int layerMask = 0;
  int distance = 0;
  orca::Ref<orca::GameObject> upbutton;
  orca::Ref<orca::GameObject> fish;

  void update() override;

  void Enablefish();
  void disablefish();

 private:
  probe::ButtonSwitch<up> switch_;
};

void describe_Upraycast();

}  // namespace game
