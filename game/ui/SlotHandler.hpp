// A slot that takes one picture, the one named like its `SlottedItem`: a drop of that picture
// on the empty slot parks it at the slot's centre; every drop tells `ControllerObject`
// "Slotted" or "NotSlotted".
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class SlotHandler : public orca::Component, public orca::DropHandler {
 public:
  // The picture most recently dropped on any slot.
  static orca::Ref<orca::GameObject> SlottedObject;

  orca::Ref<orca::GameObject> ControllerObject;
  orca::Ref<orca::GameObject> SlottedItem;

  void onDrop(orca::PointerEvent& e) override;

  // The picture parked in this slot (its first child), or none.
  orca::GameObject* Item() const;
};

void describe_SlotHandler();

}  // namespace game
