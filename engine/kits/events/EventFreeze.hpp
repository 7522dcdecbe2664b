// A step that freezes or releases the scene (everything, or only the player) through the handler
// the game registers, then goes on. A freeze that nothing released is released when the step
// that set it is removed (its scene ends), so it never outlives its scene.
#pragma once
#include <functional>

#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventFreeze : public EventStep {
 public:
  bool freezeAll = false;
  bool freezePlayer = false;

  void onDestroy() override;

  void Begin() override;

  using Handler = std::function<void(bool freezeAll, bool freezePlayer)>;
  static void setHandler(Handler handler);

 private:
  static Handler& handler();
  // The step whose freeze holds now; none once a step released it.
  static EventFreeze*& holder();
};

void describe_EventFreeze();

}  // namespace orca
