// A picture that follows a drag and snaps back to where it was when the drag ends; it turns
// see-through while dragged. Movement is divided by the scale factor of `canvas`.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class dragdrop : public orca::Component,
                 public orca::PointerDownHandler,
                 public orca::BeginDragHandler,
                 public orca::DragHandler,
                 public orca::EndDragHandler {
 public:
  orca::Ref<orca::Canvas> canvas;

  void awake() override;
  void onPointerDown(orca::PointerEvent& e) override;
  void onBeginDrag(orca::PointerEvent& e) override;
  void onDrag(orca::PointerEvent& e) override;
  void onEndDrag(orca::PointerEvent& e) override;

 private:
  orca::Ref<orca::RectTransform> rectTransform_;
  orca::Ref<orca::CanvasGroup> canvasGroup_;
  orca::vec2 old{0};
};

void describe_dragdrop();

}  // namespace game
