// Starts a scripted event chain: `Activate` begins its first step (once unless `repeatable`).
#pragma once
#include "engine/core/engine.hpp"

namespace orca {

class EventStep;

class EventActivator : public Component {
 public:
  Ref<GameObject> firstEvent;
  bool repeatable = false;

  void Activate();

  bool activated() const { return activated_; }

 private:
  bool activated_ = false;
};

void describe_EventActivator();

}  // namespace orca
