// The control panel of the colliding line wave: one slider for the speed its crests travel.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class guiE3 : public orca::Component {
 public:
  orca::Ref<orca::GameObject> waveSphere;

  void onGUI() override;
};

void describe_guiE3();

}  // namespace game
