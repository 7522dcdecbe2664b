// A move-and-look step: tells its mover ("StartEventMove" with this step's path) to walk to
// `destination` and turn to `lookAt`; the mover calls `GoToNextEvent` when it arrives.
#pragma once
#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventMoveLook : public EventStep {
 public:
  Ref<GameObject> mover;
  Ref<GameObject> destination;
  Ref<GameObject> lookAt;

  void Begin() override;
};

void describe_EventMoveLook();

}  // namespace orca
