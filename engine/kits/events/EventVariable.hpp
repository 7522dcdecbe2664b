// A step that sets an event variable (by number) and goes on. The game keeps the variables: it
// registers the handler that stores them; without one they are kept here.
#pragma once
#include <functional>
#include <map>

#include "engine/kits/events/EventStep.hpp"

namespace orca {

class EventVariable : public EventStep {
 public:
  int eventId = 1;
  int value = 1;

  void Begin() override;

  using Handler = std::function<void(int eventId, int value)>;
  static void setHandler(Handler handler);
  // The value last set here without a handler (0 when none).
  static int kept(int eventId);
  static void clearKept();

 private:
  static Handler& handler();
  static std::map<int, int>& values();
};

void describe_EventVariable();

}  // namespace orca
