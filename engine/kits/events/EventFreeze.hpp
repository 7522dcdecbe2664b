// A step that freezes or releases the scene (everything, or only the player) through the handler
// the game registers, then goes on.
#pragma once
#include <functional>

#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventFreeze : public EventStep {
 public:
  bool freezeAll = false;
  bool freezePlayer = false;

  void Begin() override;

  using Handler = std::function<void(bool freezeAll, bool freezePlayer)>;
  static void setHandler(Handler handler);

 private:
  static Handler& handler();
};

void describe_EventFreeze();

}  // namespace orca
