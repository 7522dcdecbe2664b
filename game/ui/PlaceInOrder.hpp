// An ordering activity: groups of slots (`Order`) shown one at a time; every right drop moves
// it on, and after the last group it hides itself and shows `NextObject`.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class PlaceInOrder : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> Order;
  int OrderSlotLength = 0;
  orca::Ref<orca::GameObject> TaptoStart;
  int OrderIndex = 0;
  int currentIndex = 0;
  int RightDecisions = 0;
  int WrongDecision = 0;
  orca::Ref<orca::GameObject> NextObject;

  // Buttons and the slots' messages.
  void TaptooStart();
  void Slotted();
  void NotSlotted();
  void ActivityCompleted();

  // Timed sequences.
  orca::Co NewActivity();
};

void describe_PlaceInOrder();

}  // namespace game
