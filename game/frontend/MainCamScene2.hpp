// The camera of "Scene 2": its button fades out and changes to "Scene 1".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class MainCamScene2 : public orca::Component {
 public:
  // Bound to a button.
  void OpenScene1Button();
};

void describe_MainCamScene2();

}  // namespace game
