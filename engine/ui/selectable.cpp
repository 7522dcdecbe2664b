/*
 * Turns pointer events and the enabled state into one tint for the target graphic. Each handler
 * updates the pressed or hovered flag and ends in applyTint(), which works the colour out afresh
 * from the flags and isInteractable(). Enabling a control also enters it in a list shared by the
 * whole program, and disabling removes it.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas_group.hpp"

namespace orca {
namespace {
std::vector<Selectable*>& registry() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
}

void Selectable::onEnable() {
  registry().push_back(this);
  applyTint();
}

void Selectable::onDisable() {
  std::erase(registry(), this);
  // A release or exit may not reach a disabled control, so a flag left set here could make it look
  // pressed when enabled again.
  pressed_ = hovered_ = false;
  applyTint();
}

// ---- state ----------------------------------------------------------------------------

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::groupAllowsInteraction(gameObject());
}

void Selectable::onPointerDown(PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  // Recorded even when not interactable; applyTint() tests that first, so the press does not show.
  pressed_ = true;
  applyTint();
}

void Selectable::onPointerUp(PointerEvent& e) {
  if (e.button != PointerButton::Left) return;
  pressed_ = false;
  applyTint();
}

void Selectable::onPointerEnter(PointerEvent&) {
  hovered_ = true;
  applyTint();
}

void Selectable::onPointerExit(PointerEvent&) {
  hovered_ = false;
  applyTint();
}

void Selectable::applyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = !isInteractable() ? colors.disabledColor
            : pressed_        ? colors.pressedColor
            : hovered_        ? colors.highlightedColor
                              : colors.normalColor;
  float k = colors.colorMultiplier;
  // Caps the top end: at a multiplier of 1.5, 0.78 becomes 1.17 and is cut to 1.
  g->setTint({std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), std::min(1.0f, c.a * k)});
}

// This is the live list: enabling or disabling controls while looping over it changes the vector,
// so loop over a copy then.
const std::vector<Selectable*>& Selectable::all() { return registry(); }

// ---- description ----------------------------------------------------------------------

void describe_Selectable() {
  describeRecord<ColorBlock>("ColorBlock")
      .field<&ColorBlock::normalColor>("normalColor")
      .field<&ColorBlock::highlightedColor>("highlightedColor")
      .field<&ColorBlock::pressedColor>("pressedColor")
      .field<&ColorBlock::disabledColor>("disabledColor")
      .field<&ColorBlock::colorMultiplier>("colorMultiplier");
  describe<Selectable>("Selectable")
      .field<&Selectable::interactable>("interactable")
      .field<&Selectable::targetGraphic>("targetGraphic")
      .field<&Selectable::colors>("colors");
}

}  // namespace orca
