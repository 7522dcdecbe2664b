// Makes its toggles a switch: at most one is on (exactly one unless allowSwitchOff is set).
#pragma once
#include <vector>

#include "engine/core/component.hpp"

namespace orca {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void start() override;

  // Switches the others off when `t` went on.
  void notifyToggleOn(Toggle* t, bool notify = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool notify = true);

  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace orca
