/*
 * Passes control along a chain by walking the parent's children in order and beginning the first
 * step found after this one. Without a parent or a later step the chain just ends.
 */
#include "engine/kits/events/EventStep.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void EventStep::GoToNextEvent() {
  running_ = false;
  Transform* parent = transform().parent();
  if (!parent) return;
  bool after = false;
  for (Transform* sibling : parent->children()) {
    if (after) {
      if (auto* next = sibling->gameObject().getComponent<EventStep>()) {
        sibling->gameObject().setActive(true);
        // Set before Begin, which may finish at once and clear it again.
        next->running_ = true;
        next->Begin();
        return;
      }
    }
    after = after || sibling == &transform();
  }
}

void describe_EventStep() {
  describe<EventStep>("EventStep")
      .op("Begin", &EventStep::Begin)
      .op("GoToNextEvent", &EventStep::GoToNextEvent);
}

}  // namespace orca
