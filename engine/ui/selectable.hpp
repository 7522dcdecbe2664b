// The base of the controls (button, toggle, slider, scroll bar, drop-down, input field): the
// interactable flag and the tint of its target graphic by state (normal, highlighted, pressed,
// disabled). A control is interactable when its flag is set, it is active and enabled, and no
// canvas group over it says otherwise.
#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_event.hpp"

namespace orca {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // none: the graphic on the same object
  ColorBlock colors;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHighlighted() const { return hovered_; }

  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;
  void onPointerEnter(PointerEvent& e) override;
  void onPointerExit(PointerEvent& e) override;

  // Puts the tint for the current state on the target graphic (the UI does it every frame).
  void applyTint();
  // Enabled, active controls.
  static const std::vector<Selectable*>& all();

 protected:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace orca
