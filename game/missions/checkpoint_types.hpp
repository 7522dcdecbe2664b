// The enumerations and the switch record of mission checkpoints: the checkpoint's action, the
// kind of objective task, which volume event triggers it and which body may trigger it.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

enum class CheckPoint {
  Simple = 0,
  ObjectiveTask = 1,
  Cutscene = 2,
  Dialogue = 3,
  SetActive = 4,
  animation = 5,
  fader = 6,
  waiting = 7
};

enum class ObjectiveTaskType { None = 0, PickORPlace = 1, OnlyAnimation = 2, CallAFunction = 3 };

enum class TriggerType { Enter = 0, Stay = 1, Exit = 2 };

enum class Trigger { Player = 0, Vehicle = 1 };

// One switch of a SetActive checkpoint: the object is active afterwards exactly when `state`.
struct SetActiveObjects {
  orca::Ref<orca::GameObject> gameObject;
  bool state = false;
};

void describe_checkpoint_types();

}  // namespace game
