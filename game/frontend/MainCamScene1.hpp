// The camera of "Scene 1": its button fades out and changes to "Scene 2".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class MainCamScene1 : public orca::Component {
 public:
  // Bound to a button.
  void OpenScene2Button();
};

void describe_MainCamScene1();

}  // namespace game
