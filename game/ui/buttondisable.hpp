// A button that rests after a press: `diablebutton` makes its own button dead for 5 seconds of
// game time.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class buttondisable : public orca::Component {
 public:
  void diablebutton();

  // Timed sequences.
  orca::Co Buttonwait();
};

void describe_buttondisable();

}  // namespace game
