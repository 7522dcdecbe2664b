// A picture the player drags with the pointer: while dragged it follows the pointer and lets
// pointer hits through to the slot below; dropped anywhere but into a slot it goes back to
// where it was. Once a slot takes it, it can no longer be dragged.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

class DraggableImage : public orca::Component,
                       public orca::BeginDragHandler,
                       public orca::DragHandler,
                       public orca::EndDragHandler {
 public:
  // The picture being dragged, shared by every picture and slot.
  static orca::Ref<orca::GameObject> DraggedItem;

  orca::vec3 OldPos{0};
  orca::Ref<orca::GameObject> OldParent;

  void onBeginDrag(orca::PointerEvent& e) override;
  void onDrag(orca::PointerEvent& e) override;
  void onEndDrag(orca::PointerEvent& e) override;

 private:
  bool hadParent_ = false;
  void catchHits(bool on);
  orca::GameObject* parentObject() const;
};

void describe_DraggableImage();

}  // namespace game
