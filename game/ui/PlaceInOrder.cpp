/*
 * Steps through the groups in Order by counting right drops. TaptooStart opens the group at
 * OrderIndex, Slotted advances the index when a group is full, and NewActivity does the actual
 * switch after a short delay.
 */
#include "game/ui/PlaceInOrder.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void PlaceInOrder::TaptooStart() {
  TaptoStart->setActive(false);
  startSequence(NewActivity());
}

// Reads OrderIndex only after the wait, so it shows whichever group is current by then. An index
// past the end shows nothing.
orca::Co PlaceInOrder::NewActivity() {
  co_await orca::waitSeconds(0.5f);
  const auto index = static_cast<size_t>(OrderIndex);
  if (index >= Order.size()) co_return;
  Order[index]->setActive(true);
  if (index > 0) Order[index - 1]->setActive(false);
}

void PlaceInOrder::Slotted() {
  ++RightDecisions;
  // With OrderSlotLength 3, two drops return here and the third resets the count and moves to the
  // next group. The one length serves all groups.
  if (++currentIndex < OrderSlotLength) return;
  currentIndex = 0;
  ++OrderIndex;
  if (static_cast<size_t>(OrderIndex) < Order.size())
    startSequence(NewActivity());
  else
    ActivityCompleted();
}

void PlaceInOrder::NotSlotted() { ++WrongDecision; }

void PlaceInOrder::ActivityCompleted() {
  orca::log(gameObject().name + " is completed");
  NextObject->setActive(true);
  // Comes last because it switches off the object this component sits on.
  gameObject().setActive(false);
}

void describe_PlaceInOrder() {
  using P = PlaceInOrder;
  orca::describe<P>("PlaceInOrder")
      .field<&P::Order>("Order")
      .field<&P::OrderSlotLength>("OrderSlotLength")
      .field<&P::TaptoStart>("TaptoStart")
      .field<&P::OrderIndex>("OrderIndex")
      .field<&P::currentIndex>("currentIndex")
      .field<&P::RightDecisions>("RightDecisions")
      .field<&P::WrongDecision>("WrongDecision")
      .field<&P::NextObject>("NextObject")
      .op("TaptooStart", &P::TaptooStart)
      .op("Slotted", &P::Slotted)
      .op("NotSlotted", &P::NotSlotted)
      .op("ActivityCompleted", &P::ActivityCompleted)
      .op("NewActivity", &P::NewActivity);
}

}  // namespace game
