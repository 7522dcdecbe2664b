/*
 * Gives each test a fixed random seed and its own starting point in the log, and steps the engine
 * by frames or game time.
 */
#include "tests/support/testing.hpp"

#include "engine/core/random.hpp"

namespace orca::testing {

EngineFixture::EngineFixture() {
  Random::seed(1234);
  logMark = Log::mark();
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine.step(dt);
}

void EngineFixture::seconds(double s, float dt) {
  double end = engine.time.time + s;
  // The 1e-9 slack keeps rounding from adding an extra frame. A time scale of zero ends the loop,
  // since game time would never reach the end.
  do engine.step(dt);
  while (engine.time.time + 1e-9 < end && engine.time.timeScale > 0);
}

}  // namespace orca::testing
