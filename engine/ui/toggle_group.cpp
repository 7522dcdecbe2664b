/*
 * Keeps the list of enabled toggles and switches the others off when one goes on. It works
 * together with Toggle::set(), which calls back into the group for each change.
 */
#include "engine/ui/toggle_group.hpp"

#include <algorithm>

#include "engine/reflect/describe.hpp"
#include "engine/ui/toggle.hpp"

namespace orca {

void ToggleGroup::start() {
  // One on, unless the group may be all off: the first one on wins, else the first one.
  std::vector<Toggle*> on = activeToggles();
  // Registration order decides the winner, and the others go off without running their listeners.
  if (on.size() > 1) notifyToggleOn(on.front(), false);
  if (on.empty() && !allowSwitchOff && !toggles_.empty()) toggles_.front()->setIsOn(true);
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool notify) {
  // A copy, because listeners may enable or disable toggles and so change toggles_ during the
  // loop.
  auto others = toggles_;
  for (Toggle* o : others)
    if (o != t && o->isOn()) o->set(false, notify);
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, since Toggle::set() would otherwise switch the last one back on; the old
  // setting is restored afterwards.
  allowSwitchOff = true;
  auto all = toggles_;
  for (Toggle* t : all) t->set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::registerToggle(Toggle* t) {
  // Registering twice is harmless: the second call adds nothing.
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void describe_ToggleGroup() { describe<ToggleGroup>("ToggleGroup").field<&ToggleGroup::allowSwitchOff>("allowSwitchOff"); }

}  // namespace orca
