/*
 * Maps progress to eased progress with one formula per curve, and registers the curve names with
 * their numbers for reflection.
 */
#include "engine/services/easing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/describe.hpp"

namespace orca {

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kHalfPi = 1.57079632679f;
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(2 * kHalfPi * t));
    // Overshoots before settling, so callers must accept results above 1: t = 0.5 gives about
    // 1.088.
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
  }
  // Reached by a number outside the enumeration, which then eases linearly.
  return t;
}

void describe_Ease() {
  // Names and numbers repeat the enumeration by hand; a new curve has to be added in both places.
  describeEnum<Ease>("Ease", {{"Linear", 0}, {"InQuad", 1}, {"OutQuad", 2}, {"InOutQuad", 3},
                              {"InCubic", 4}, {"OutCubic", 5}, {"InOutCubic", 6}, {"InSine", 7},
                              {"OutSine", 8}, {"InOutSine", 9}, {"OutBack", 10}});
}

}  // namespace orca
