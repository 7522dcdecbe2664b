// One step of a scripted event chain. The steps of a chain are sibling objects in order; a step
// begins when the one before it goes on (or the chain's activator starts it) and hands over with
// `GoToNextEvent`, which begins the next sibling that carries a step.
#pragma once
#include "engine/core/engine.hpp"

namespace orca {

class EventStep : public Component {
 public:
  // Starts this step; the base class goes straight on.
  virtual void Begin() { GoToNextEvent(); }
  void GoToNextEvent();

  bool running() const { return running_; }

 protected:
  bool running_ = false;
};

void describe_EventStep();

}  // namespace orca
