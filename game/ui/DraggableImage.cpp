/*
 * Works with the slots through shared state: the start of a drag publishes the object in
 * DraggedItem and notes its position and parent, and the end compares parents to learn whether a
 * slot took it.
 */
#include "game/ui/DraggableImage.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

orca::Ref<orca::GameObject> DraggableImage::DraggedItem;

void DraggableImage::onBeginDrag(orca::PointerEvent&) {
  DraggedItem = &gameObject();
  OldPos = transform().position();
  OldParent = parentObject();
  // Tells a picture that never had a parent from one whose parent has gone since, as OldParent is
  // null in both cases.
  hadParent_ = OldParent.get() != nullptr;
  catchHits(false);
}

void DraggableImage::onDrag(orca::PointerEvent& e) { transform().setPosition(orca::vec3(e.position, 0.0f)); }

void DraggableImage::onEndDrag(orca::PointerEvent&) {
  catchHits(true);
  if (parentObject() != OldParent.get() || (hadParent_ && !OldParent)) {
    // Removes this component only, so the picture stays in its slot.
    orca::engine().destroy(this);
    return;
  }
  transform().setPosition(OldPos);
}

void DraggableImage::catchHits(bool on) {
  orca::must(gameObject().getComponent<orca::CanvasGroup>()).blocksRaycasts = on;
}

orca::GameObject* DraggableImage::parentObject() const {
  orca::Transform* p = transform().parent();
  return p ? &p->gameObject() : nullptr;
}

void describe_DraggableImage() {
  orca::describe<DraggableImage>("DraggableImage")
      .field<&DraggableImage::OldPos>("OldPos")
      .field<&DraggableImage::OldParent>("OldParent");
}

}  // namespace game
