// The reward panel's claim button: pays 100 coins at once, closes the reward popup and makes
// its button non-interactable.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class claimbtn : public orca::Component {
 public:
  orca::Ref<orca::GameObject> rewardpopup;
  orca::Ref<orca::Button> xbtn;

  // "Coins" + 100; deactivates `rewardpopup`; `xbtn` no longer interactable.
  void rewardclaim();
};

void describe_claimbtn();

}  // namespace game
