// The cash-machine button: plays the machine's "money" and the figure's "pick" animations,
// shows the money, and 2 seconds later hides the machine's canvas and the dollar. It changes
// no balance.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class atmdraw : public orca::Component {
 public:
  orca::Ref<orca::GameObject> atm;
  orca::Ref<orca::GameObject> canatm;
  orca::Ref<orca::GameObject> dollar;
  orca::Ref<orca::GameObject> dummy;
  orca::Ref<orca::GameObject> money;

  // Bound to the button.
  void btnmoney();
  // Waits 2 seconds, then hides `canatm` and `dollar`.
  orca::Co exitatm();
};

void describe_atmdraw();

}  // namespace game
