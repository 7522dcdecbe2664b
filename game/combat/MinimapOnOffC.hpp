// The M key shows and hides the minimap camera.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class MinimapOnOffC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> minimapCam;

  void update() override;

  void OnOffCamera();
};

void describe_MinimapOnOffC();

}  // namespace game
