// The share button: hands "Hi Guys Download This Game At" and the store address (a setting) to
// the platform's share sheet. `status`, when set, tells the player what happened (on a desktop
// the text goes to the clipboard).
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class share : public orca::Component {
 public:
  orca::Ref<orca::Text> status;

  // Bound to the button.
  void shareus();
};

void describe_share();

}  // namespace game
