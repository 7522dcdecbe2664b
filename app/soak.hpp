// The soak: the game played headless for a while with random input, through every shipped
// scene (every file in content/scenes/) and every level variant of the gameplay scene "3",
// again and again. Each visit taps and drags what is on screen, presses keys the game knows
// (the back key and pause among them) and holds the swimming axes. It fails on a "Missing
// reference" line, a saved key out of its range, or live memory that keeps growing from one
// round of visits to the next; the sanitizer build adds crashes, leaks and undefined
// behaviour. `orca --headless --soak SECONDS --seed S`: one round at least, then rounds
// until SECONDS of wall time have passed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace orca {
class Engine;
}

namespace app {

struct SoakReport {
  bool passed = true;
  int visits = 0, rounds = 0;
  double gameSeconds = 0;
  std::vector<std::string> problems;  // at most a few of each kind
};

struct SoakSettings {
  double seconds = 30;         // wall-clock time to soak for
  uint32_t seed = 1;
  double visitSeconds = 12;    // unscaled game time per visit
  bool print = true;           // a line per round and the verdict on stdout
};

// Plays `engine` (set up, with the game registered) until the time is up.
SoakReport soak(orca::Engine& engine, const SoakSettings& settings);

// `orca --headless --soak SECONDS [--seed S]`: 0 when the soak passed.
int runSoak(const Options& options);

// Saved keys outside the range the game keeps them in, one line each (none when all fit).
std::vector<std::string> savedKeysOutOfRange(int levels);

}  // namespace app
