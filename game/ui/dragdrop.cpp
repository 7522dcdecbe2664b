/*
 * Drags a UI element by adding pointer movement to its anchored position, then restores its
 * position and look when the drag ends.
 */
#include "game/ui/dragdrop.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void dragdrop::awake() {
  rectTransform_ = gameObject().getComponent<orca::RectTransform>();
  canvasGroup_ = gameObject().getComponent<orca::CanvasGroup>();
  // Taken once here, not at each drag's start, so every drag returns to this position.
  old = rectTransform_->anchoredPosition;
}

void dragdrop::onPointerDown(orca::PointerEvent&) { orca::log("OnPointerDown"); }

void dragdrop::onBeginDrag(orca::PointerEvent&) {
  orca::log("OnBeginDrag");
  canvasGroup_->alpha = 0.6f;
  // Lets the pointer reach what lies beneath the dragged picture, such as a drop target.
  canvasGroup_->blocksRaycasts = false;
}

void dragdrop::onDrag(orca::PointerEvent& e) {
  orca::log("OnDrag");
  // At scale factor 2, a pointer movement of 10 becomes 5 canvas units.
  rectTransform_->anchoredPosition += e.delta / canvas->scaleFactor();
}

void dragdrop::onEndDrag(orca::PointerEvent&) {
  orca::log("OnEndDrag");
  rectTransform_->anchoredPosition = old;
  canvasGroup_->alpha = 1.0f;
  canvasGroup_->blocksRaycasts = true;
}

void describe_dragdrop() { orca::describe<dragdrop>("dragdrop").field<&dragdrop::canvas>("canvas"); }

}  // namespace game
