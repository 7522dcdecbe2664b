// Starts the teacher's talk: five seconds after the level starts, the trigger "a" on its own
// state machine.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class teacheranim : public orca::Component {
 public:
  void start() override;

 private:
  orca::Ref<orca::Animator> anim;
  orca::Co begin();
};

void describe_teacheranim();

}  // namespace game
