/*
 * Sets a numbered variable through the registered handler or, without one, in a map shared by all
 * such steps, then goes on at once. The map outlives the steps, so its values stay until
 * clearKept.
 */
#include "engine/kits/events/EventVariable.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

EventVariable::Handler& EventVariable::handler() {
  static Handler h;
  return h;
}

std::map<int, int>& EventVariable::values() {
  static std::map<int, int> all;
  return all;
}

void EventVariable::setHandler(Handler h) { handler() = std::move(h); }

// Looks up without inserting; values that went to a handler are not found here.
int EventVariable::kept(int id) {
  auto it = values().find(id);
  return it == values().end() ? 0 : it->second;
}

void EventVariable::clearKept() { values().clear(); }

void EventVariable::Begin() {
  if (handler())
    handler()(eventId, value);
  else
    values()[eventId] = value;
  GoToNextEvent();
}

void describe_EventVariable() {
  describe<EventVariable>("EventVariable")
      .base<EventStep>()
      .field<&EventVariable::eventId>("eventId")
      .field<&EventVariable::value>("value");
}

}  // namespace orca
