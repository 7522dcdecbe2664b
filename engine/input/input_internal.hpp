// Shared between the input sources: one-time warnings and process-wide switches.
#pragma once
#include <string>

namespace orca::input_detail {

// Logs `line` the first time it is asked to; later identical lines are dropped.
void warnOnce(const std::string& line);
// Forgets the warnings given and sets the switches back to their defaults (new input system).
void resetProcessState();

}  // namespace orca::input_detail
