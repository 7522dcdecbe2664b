// Keep up by tapping: a bar that drains a little every frame and that each press of the
// on-screen button tops up (while the swimmers cue their moves); an empty bar loses the level,
// a bar at 0.95 wins it.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class joging : public orca::Component {
 public:
  static constexpr float kStartFill = 0.3f;
  static constexpr float kWinFill = 0.95f;

  orca::Ref<orca::GameObject> AM;
  orca::Ref<orca::GameObject> myPlayer;
  orca::Ref<orca::GameObject> y1;
  orca::Ref<orca::GameObject> y2;
  orca::Ref<orca::GameObject> y3;
  orca::Ref<orca::GameObject> GM;
  orca::Ref<orca::Image> Mask;
  bool a = true;
  bool d = false;
  bool e = false;

  void start() override;
  void update() override;

  void btn();

 private:
  void cue(orca::GameObject& swimmer, const char* trigger);
  void judge();
};

void describe_joging();

}  // namespace game
