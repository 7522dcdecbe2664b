// A wait step: the chain goes on after `seconds` of game time.
#pragma once
#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventWait : public EventStep {
 public:
  float seconds = 1.0f;

  void Begin() override;

 private:
  Co waitThenGoOn();
};

void describe_EventWait();

}  // namespace orca
