// The back key of the story scenes: Escape (the phone's back key) going down loads
// "SchoolSceneMenu".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class SceneExit : public orca::Component {
 public:
  void update() override;
};

void describe_SceneExit();

}  // namespace game
