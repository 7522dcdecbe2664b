// Plays the default clip of `obj`'s single-clip animation whenever something enters its
// trigger volume.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class AnimationPlayer : public orca::Component {
 public:
  orca::Ref<orca::GameObject> obj;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

 private:
  // The single-clip animation of `obj` (held as a component: its header may not meet the
  // texture header, whose wrap modes share a name with the clips').
  orca::Ref<orca::Component> anim_;
};

void describe_AnimationPlayer();

}  // namespace game
