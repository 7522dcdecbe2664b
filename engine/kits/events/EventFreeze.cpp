/*
 * Passes a step's two flags to the one registered handler and records, in a holder shared by all
 * such steps, whose freeze is in force. Begin goes on at once; onDestroy releases through the
 * handler only while its step is still the holder.
 */
#include "engine/kits/events/EventFreeze.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

EventFreeze::Handler& EventFreeze::handler() {
  static Handler h;
  return h;
}

EventFreeze*& EventFreeze::holder() {
  static EventFreeze* h = nullptr;
  return h;
}

void EventFreeze::setHandler(Handler h) { handler() = std::move(h); }

void EventFreeze::onDestroy() {
  if (holder() != this) return;
  holder() = nullptr;
  if (handler()) handler()(false, false);
}

void EventFreeze::Begin() {
  if (handler())
    handler()(freezeAll, freezePlayer);
  else
    log("EventFreeze: no freeze handler registered");
  // Set before going on, because the next step may begin inside GoToNextEvent and change the
  // holder itself.
  holder() = (freezeAll || freezePlayer) ? this : nullptr;
  GoToNextEvent();
}

void describe_EventFreeze() {
  describe<EventFreeze>("EventFreeze")
      .base<EventStep>()
      .field<&EventFreeze::freezeAll>("freezeAll")
      .field<&EventFreeze::freezePlayer>("freezePlayer");
}

}  // namespace orca
