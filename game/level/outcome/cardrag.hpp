// A slowing zone: the player's vehicle driving in gets a heavy linear drag on `car`'s body.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class cardrag : public orca::Component {
 public:
  static constexpr float kDrag = 10.0f;

  orca::Ref<orca::GameObject> car;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_cardrag();

}  // namespace game
