#include "engine/kits/events/EventVariable.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

std::map<std::string, int>& EventVariable::values() {
  static std::map<std::string, int> all;
  return all;
}

int EventVariable::get(const std::string& name, int otherwise) {
  auto it = values().find(name);
  return it == values().end() ? otherwise : it->second;
}

void EventVariable::set(const std::string& name, int v) { values()[name] = v; }

void EventVariable::clear() { values().clear(); }

void EventVariable::Begin() {
  set(variable, value);
  GoToNextEvent();
}

void describe_EventVariable() {
  describe<EventVariable>("EventVariable")
      .base<EventStep>()
      .field<&EventVariable::variable>("variable")
      .field<&EventVariable::value>("value");
}

}  // namespace orca
