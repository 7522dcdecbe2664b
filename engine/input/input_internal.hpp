// Shared between the input sources: one-time warnings and process-wide switches.
#pragma once
#include <cstdint>
#include <string>

namespace orca::input_detail {

// Logs `line` the first time it is asked to; later identical lines are dropped.
void warnOnce(const std::string& line);
// Forgets the warnings given and sets the switches back to their defaults (new input system).
void resetProcessState();

// Orders every press and release so that physics steps see each edge exactly once. An edge is
// stamped when it happens; a read inside a physics step sees the edges stamped since the
// previous step ended (a frame whose time is stopped counts as a step, so a press made while
// paused reaches no step). Reads outside physics steps keep to the frame's own edges.
class EdgeClock {
 public:
  uint64_t stamp();                        // a new edge, now (never 0)
  bool sinceLastStep(uint64_t edge);       // false for 0, "no edge yet"
  void reset() { *this = EdgeClock{}; }

 private:
  void sync();
  uint64_t counter_ = 0;
  uint64_t floor_ = 0;       // stamps above this came after the last physics step
  int64_t seenSteps_ = -1;   // the engine's step count when `floor_` was taken
};
EdgeClock& edgeClock();
// True while the engine runs a physics step.
bool inPhysicsStep();

}  // namespace orca::input_detail
