// The old altar where the bowl is set down: anything arriving while the bowl is in the player's
// hands shows the button that sets it down.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class bloodbowldrop : public orca::Component {
 public:
  orca::Ref<orca::GameObject> btn;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_bloodbowldrop();

}  // namespace game
