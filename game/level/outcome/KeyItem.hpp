// A key item lying in a level: the player's touch picks it up, which sets `go` of the
// destination it opens, hides the item where it lay and shows `carried` (the item on the HUD).
// Hidden, its object hears no more of that touch: put it after the components that also react.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Lvl6scr;

class KeyItem : public orca::Component {
 public:
  orca::Ref<game::Lvl6scr> destination;
  orca::Ref<orca::GameObject> carried;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_KeyItem();

}  // namespace game
