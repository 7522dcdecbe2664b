/*
 * Polls one key per component in update() and turns its going down and up into pointer events sent
 * from the object upwards. held_ ties the two together: a taken press sets it, and release()
 * clears it and sends the up event. Letting go of the key adds a click after the up, while
 * onDisable() leaves the click out.
 */
#include "engine/ui/key_shortcut.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/ui_dispatch.hpp"

namespace orca {
namespace {

PointerEvent keyEvent(GameObject& o) {
  PointerEvent e;
  e.eligibleForClick = true;
  // The button keeps its default of Left, so handlers that filter on the left button answer to
  // keys too.
  e.pointerEnter = e.pointerPress = e.rawPointerPress = Ref<GameObject>(&o);
  return e;
}

// Whether a pointer could reach the control: every canvas over it is on and no group over it
// makes it non-interactable (a hidden HUD's buttons take no keys either).
bool reachable(const GameObject& o) {
  bool inCanvas = false;
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().getComponent<Canvas>()) {
      if (!c->enabled()) return false;
      inCanvas = true;
    }
  return inCanvas && CanvasGroup::groupAllowsInteraction(o);
}

}  // namespace

void KeyShortcut::update() {
  if (key == KeyCode::None) return;
  // Reachability is tested at the press alone; a key already held is still released after its
  // canvas has gone off.
  if (!held_ && Input::getKeyDown(key) && reachable(gameObject())) {
    held_ = true;
    PointerEvent e = keyEvent(gameObject());
    ui_detail::sendUp<PointerDownHandler>(&gameObject(), "onPointerDown", true,
                                          [&](PointerDownHandler& h) { h.onPointerDown(e); });
  } else if (held_ && !Input::getKey(key)) {
    release(true);
  }
}

void KeyShortcut::onDisable() {
  if (held_) release(false);
}

void KeyShortcut::release(bool click) {
  // Cleared before the handlers run, so one that disables this component doesn't cause a second
  // release through onDisable().
  held_ = false;
  PointerEvent e = keyEvent(gameObject());
  ui_detail::sendUp<PointerUpHandler>(&gameObject(), "onPointerUp", false,
                                      [&](PointerUpHandler& h) { h.onPointerUp(e); });
  if (!click) return;
  e.clickCount = 1;
  ui_detail::sendUp<PointerClickHandler>(&gameObject(), "onPointerClick", true,
                                         [&](PointerClickHandler& h) { h.onPointerClick(e); });
}

void describe_KeyShortcut() { describe<KeyShortcut>("KeyShortcut").field<&KeyShortcut::key>("key"); }

}  // namespace orca
