// The kitchen's oven button: the player's figure opens the oven ("ex").
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class oven : public orca::Component {
 public:
  orca::Ref<orca::GameObject> player;

  void btnoven();
};

void describe_oven();

}  // namespace game
