/*
 * Begin starts a coroutine that sleeps for the given time and then goes on; the step counts as
 * running until then.
 */
#include "engine/kits/events/EventWait.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void EventWait::Begin() {
  running_ = true;
  startSequence(waitThenGoOn());
}

Co EventWait::waitThenGoOn() {
  co_await waitSeconds(seconds);
  GoToNextEvent();
}

void describe_EventWait() {
  describe<EventWait>("EventWait").base<EventStep>().field<&EventWait::seconds>("seconds");
}

}  // namespace orca
