// Moves the level-start cutscene camera: toward or away from a target, on a spherical path,
// around the target, or by its own animation.
#pragma once
#include "engine/core/engine.hpp"
#include "game/level/CutSceneType.hpp"

namespace game {

class LevelStartCutscene : public orca::Component {
 public:
  CutSceneType cutSceneType = CutSceneType::none;
  orca::Ref<orca::GameObject> Target;
  float Speed = 1;
  float StopDistance = 0;
  bool UsePlayerTarget = false;
  bool UseLookAt = false;
  bool IsSkipAble = false;
  orca::vec3 offset{0};

  void start() override;
  void update() override;

 private:
  bool farFromTarget() const;
};

void describe_LevelStartCutscene();

}  // namespace game
