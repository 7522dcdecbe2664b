// What a pointer (the mouse or a touch) did, and the interfaces through which components hear it.
// A component receives an event by inheriting the matching interface next to Component:
//
//   struct Knob : Component, DragHandler { void onDrag(PointerEvent& e) override; };
//
// The event system sends an event to the object that was hit or, when it has no component
// for that event, to its nearest parent that has one. Only active, enabled components get
// events, and a selectable control (button, slider, ...) only while it is interactable.
#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace orca {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEvent {
  int pointerId = -1;  // -1 for the mouse, otherwise the touch's finger id
  PointerButton button = PointerButton::Left;
  vec2 position{0};       // pixels from the bottom-left of the screen
  vec2 delta{0};          // movement since the previous frame
  vec2 pressPosition{0};  // where the pointer went down
  vec2 scrollDelta{0};
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  Ref<GameObject> pointerEnter;     // the object under the pointer
  Ref<GameObject> pointerPress;     // the object that received the press
  Ref<GameObject> rawPointerPress;  // the object hit when the pointer went down
  Ref<GameObject> pointerDrag;      // the object being dragged
  bool used = false;
  void use() { used = true; }
};

struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEvent&) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEvent&) = 0;
};
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEvent&) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEvent&) = 0;
};
// Down and up on the same object, without a drag in between.
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEvent&) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEvent&) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEvent&) = 0;
};
// Sent to the dragged object after the drop on the object under the pointer.
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEvent&) = 0;
};
// Sent to the object under the pointer when a drag ends over it.
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void onDrop(PointerEvent&) = 0;
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEvent&) = 0;
};

}  // namespace orca
