/*
 * Draws come from one function-local engine shared by all callers, so seeding with a fixed number
 * makes the draws after it repeat.
 */
#include "engine/core/random.hpp"

#include <chrono>
#include <random>

namespace orca {
namespace {
std::mt19937_64& gen() {
  static std::mt19937_64 g{static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count())};
  return g;
}
}  // namespace

void Random::seed(uint64_t s) { gen().seed(s); }
void Random::seedFromTime() {
  seed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(gen());
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // Inclusive of both bounds: draw on a fine integer grid.
  constexpr uint32_t kSteps = 1u << 24;
  // A float holds every integer up to 2^24 exactly, so k = 2^24 divides to exactly 1 and max
  // itself can be drawn.
  uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(gen());
  return min + (max - min) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace orca
