// The finish line of the lap race: the player after exactly six laps wins, a rival tagged
// "Enemy" arriving first loses; either way the popup shows and the game stops.
#pragma once
#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class race_triger_win_loose : public orca::Component {
 public:
  static constexpr int kLaps = 6;

  orca::Ref<orca::GameObject> win_popup;
  orca::Ref<orca::GameObject> loose_poup;
  orca::Ref<orca::GameObject> padctl_Canvas;
  orca::Ref<orca::GameObject> pouup_canvas;
  orca::Ref<orca::GameObject> pouup_canvas_reward;

  void onTriggerEnter(orca::Collider& other) override;

 private:
  void finish(orca::GameObject& popup);
};

void describe_race_triger_win_loose();

}  // namespace game
