// A chore done by tapping: each press of `playtask` adds 0.05 to the work done and shows it on
// the slider (the player's controls stay hidden meanwhile); at 1 the controls come back and
// the button, the slider and the working animation go.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class levelthingsworking : public orca::Component {
 public:
  static constexpr float kStep = 0.05f;

  orca::Ref<orca::GameObject> feder;
  orca::Ref<orca::GameObject> workinganim;
  orca::Ref<orca::GameObject> playtask;
  orca::Ref<orca::Slider> slide;
  float currentValue = 0;
  bool a = true;
  bool b = false;

  void starttask();
};

void describe_levelthingsworking();

}  // namespace game
