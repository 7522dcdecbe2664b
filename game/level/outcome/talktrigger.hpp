// A spot where a character greets the player: the player stepping in sets "talk" on `dummy`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class talktrigger : public orca::Component {
 public:
  orca::Ref<orca::GameObject> dummy;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_talktrigger();

}  // namespace game
