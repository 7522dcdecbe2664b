// The reward panel's double-reward button: pays 100 coins at once and makes its button
// non-interactable.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class reward2x : public orca::Component {
 public:
  orca::Ref<orca::Button> xbtn;

  // "Coins" + 100; `xbtn` no longer interactable.
  void x2btn();
};

void describe_reward2x();

}  // namespace game
