// A scrolling view: dragging or the wheel moves its content inside the viewport, kept within
// bounds; scroll bars follow the position and move it. With inertia a flick goes on gliding
// after the finger lifts, slowing by `decelerationRate` each second, and stops at an end.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"

namespace orca {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: its own rectangle
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 1.0f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the glide speed left after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  void awake() override;
  void start() override;
  void lateUpdate() override;

  // 0..1 on each axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
  vec2 normalizedPosition();
  void setNormalizedPosition(vec2 n);

  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void onScroll(PointerEvent& e) override;

 private:
  RectTransform& view();
  static float frameSeconds();
  void glide();
  void clampContent();
  void syncScrollbars();
  // The content's bottom-left and size, and the view's, in the view's units.
  void bounds(Rect& contentBox, Rect& viewBox);
  vec2 dragStartContent_{0};
  vec2 lastNormalized_{-1};
  vec2 dragStartLocal_{0};
  vec2 lastDragContent_{0};
  vec2 velocity_{0};  // content units per second, while dragging and gliding
  bool dragging_ = false;
  bool updatingBars_ = false;
};

}  // namespace orca
