// A bare chain checkpoint: offers the chain's hand-over as an operation for scene bindings.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "game/missions/checkpoint_types.hpp"

namespace game {

class LevelManager;

class SimpleCheckpoint : public orca::Component {
 public:
  TriggerType triggerType = TriggerType::Enter;
  orca::Ref<game::LevelManager> LM;

  void start() override;

  void ActivateNext();
};

void describe_SimpleCheckpoint();

}  // namespace game
