#include "game/ui/SlotHandler.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "game/ui/DraggableImage.hpp"

namespace game {

orca::Ref<orca::GameObject> SlotHandler::SlottedObject;

orca::GameObject* SlotHandler::Item() const {
  const auto& children = transform().children();
  if (children.empty()) return nullptr;
  orca::log("has child");
  return &children.front()->gameObject();
}

void SlotHandler::onDrop(orca::PointerEvent& e) {
  // Only a picture that is being dragged right now counts: a stale DraggedItem (left by a drop
  // outside every slot) or a drag of something else must not slot anything.
  orca::GameObject* dragged = DraggableImage::DraggedItem.get();
  if (!dragged || dragged != e.pointerDrag.get()) return;
  SlottedObject = dragged;
  const char* message = "NotSlotted";
  if (!Item() && dragged->name == SlottedItem->name) {
    dragged->transform().setParent(&transform());
    dragged->transform().setLocalPosition(orca::vec3(0.0f));
    message = "Slotted";
  }
  ControllerObject->sendMessage(message);
  DraggableImage::DraggedItem = nullptr;
}

void describe_SlotHandler() {
  orca::describe<SlotHandler>("SlotHandler")
      .field<&SlotHandler::ControllerObject>("ControllerObject")
      .field<&SlotHandler::SlottedItem>("SlottedItem");
}

}  // namespace game
