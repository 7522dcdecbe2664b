// A slippery patch: something tagged "b" entering swaps the walking figure for the slipping one.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class slip : public orca::Component {
 public:
  orca::Ref<orca::GameObject> sliperplayer;
  orca::Ref<orca::GameObject> walkingplayer;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_slip();

}  // namespace game
