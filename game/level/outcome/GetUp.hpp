// The end of a comic tumble: the tumbling figure (this object) lies for `seconds`, holding the
// player's walking controls, then the walking figure comes back and this object goes.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GetUp : public orca::Component {
 public:
  orca::Ref<orca::GameObject> walkingplayer;
  orca::Ref<orca::GameObject> player;  // whose walking controls pause; none: nothing pauses
  float seconds = 1.5f;

  void onEnable() override;

 private:
  orca::Co standUp();
  void holdControls(bool held);
};

void describe_GetUp();

}  // namespace game
