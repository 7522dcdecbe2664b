// A shark fight won when the shark flees: the slider follows the shark's health while it is 50
// or more; the first time it drops below, the flee cutscene plays (once only) and the level is won.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class Level2Shark : public orca::Component {
 public:
  static constexpr float kFleeBelow = 50.0f;

  orca::Ref<orca::Slider> slider;
  bool a = false;
  orca::Ref<orca::GameObject> FleeCutscene;
  orca::Ref<orca::GameObject> player;
  orca::Ref<orca::GameObject> Playercamer;
  float waittime = 0;
  orca::Ref<orca::GameObject> gm;
  orca::Ref<orca::GameObject> hud;

  void update() override;

  orca::Co Flee();
};

void describe_Level2Shark();

}  // namespace game
