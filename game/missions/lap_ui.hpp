// The lap display: shows the saved lap count, and the lap bar while the race level is on.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class lap_ui : public orca::Component {
 public:
  orca::Ref<orca::Text> TotalLaps;
  orca::Ref<orca::Text> LapCount;
  orca::Ref<orca::GameObject> level4;
  orca::Ref<orca::GameObject> lapBar;

  void update() override;
};

void describe_lap_ui();

}  // namespace game
