// The shared random generator. Seeded from real time unless a seed is given.
#pragma once
#include <cstdint>

namespace orca {

class Random {
 public:
  static void seed(uint64_t seed);
  static void seedFromTime();
  // Integer in [min, max); returns min when max <= min.
  static int range(int min, int max);
  // Float in [min, max], both bounds included.
  static float range(float min, float max);
  static float value();  // [0, 1]
};

}  // namespace orca
