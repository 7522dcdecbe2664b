// A check box or a tab: on or off, flipped by a click. In a toggle group, switching one on
// switches the others off; the listeners of each toggle that changed run.
#pragma once
#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace orca {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark, shown while on
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  bool isOn() const { return isOn_; }
  // Sets the state; the listeners run once when it changed.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  void setGroup(ToggleGroup* g);

  void onPointerClick(PointerEvent& e) override;

 private:
  friend void describe_Toggle();
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void updateGraphic();
  bool isOn_ = true;
};

}  // namespace orca
