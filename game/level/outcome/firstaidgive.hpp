// Where the hurt night guard rests: the player standing by sees the action button, and giving
// first aid reports the task "8".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class firstaidgive : public orca::Component {
 public:
  orca::Ref<orca::GameObject> actionbtn;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void firstaidactionbtnfun();
};

void describe_firstaidgive();

}  // namespace game
