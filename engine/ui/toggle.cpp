/*
 * Flips a stored flag and shows it through the alpha of the check graphic. Clicks and code both
 * end in set(), which lets the group settle its other toggles before this one redraws and reports.
 * A toggle is registered with its group only while enabled, so disabled ones do not count there.
 */
#include "engine/ui/toggle.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/toggle_group.hpp"

namespace orca {

// ---- lifecycle ------------------------------------------------------------------------

void Toggle::awake() {
  Selectable::awake();
  onValueChanged.setOwner(this, "onValueChanged");
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group.get()) g->registerToggle(this);
  updateGraphic();
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = group.get()) g->unregisterToggle(this);
}

// ---- state ----------------------------------------------------------------------------

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is asked: when the group switches the others off, their own set() must
  // find this one on, or they would switch themselves back on.
  isOn_ = on;
  ToggleGroup* g = group.get();
  if (g && isActiveAndEnabled()) {
    // Switching on turns the others off (their listeners first); the last one on of a group
    // that must keep one stays on, and still reports.
    if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->notifyToggleOn(this, notify);
    }
  }
  updateGraphic();
  // Runs last, so listeners see the group already settled.
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group.get()) old->unregisterToggle(this);
  group = g;
  // An inactive toggle is left out for now; onEnable() registers it later.
  if (g && isActiveAndEnabled()) {
    g->registerToggle(this);
    if (isOn_) g->notifyToggleOn(this);
  }
}

void Toggle::updateGraphic() {
  if (Graphic* g = graphic.get()) g->setAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::onPointerClick(PointerEvent& e) {
  if (e.button != PointerButton::Left || !isInteractable()) return;
  // Clicking the last toggle on in a group that must keep one leaves it on, through set().
  setIsOn(!isOn_);
}

// ---- description ----------------------------------------------------------------------

void describe_Toggle() {
  describe<Toggle>("Toggle")
      .base<Selectable>()
      .field<&Toggle::isOn_>("isOn")
      .field<&Toggle::graphic>("graphic")
      .field<&Toggle::group>("group")
      .field<&Toggle::onValueChanged>("onValueChanged");
}

}  // namespace orca
