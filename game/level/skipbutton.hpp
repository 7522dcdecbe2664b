// The dialogue's skip button: puts the dialogue away.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class skipbutton : public orca::Component {
 public:
  orca::Ref<orca::GameObject> dialogskip;

  void btnskip();
};

void describe_skipbutton();

}  // namespace game
