// A bare chain checkpoint: offers the chain's hand-over as an operation for scene bindings.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "game/missions/checkpoint_types.hpp"

namespace game {

class LevelManager;

class ObjectiveComplete : public orca::Component {
 public:
  std::string ObjectiveName;
  TriggerType triggerType = TriggerType::Enter;

  void start() override;

  void ActivateNext();

 private:
  orca::Ref<game::LevelManager> LM;
};

void describe_ObjectiveComplete();

}  // namespace game
