// The down button's ray probe: switches the down button off while something on its layers lies
// within reach below the probe, and on again when nothing does.
#pragma once
#include "engine/core/engine.hpp"
#include "game/creatures/RayProbe.hpp"
#include "game/creatures/down.hpp"

namespace game {

class DownRaycast : public orca::Component {
 public:
  int layerMask = 0;
  int distance = 0;
  orca::Ref<orca::GameObject> downbutton;

  void update() override;

 private:
  probe::ButtonSwitch<down> switch_;
};

void describe_DownRaycast();

}  // namespace game
