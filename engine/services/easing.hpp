// Easing curves for tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
#pragma once

namespace orca {

// Numbers are fixed: scene data and settings store them.
enum class Ease {
  Linear = 0,
  InQuad = 1,
  OutQuad = 2,
  InOutQuad = 3,
  InCubic = 4,
  OutCubic = 5,
  InOutCubic = 6,
  InSine = 7,
  OutSine = 8,
  InOutSine = 9,
  OutBack = 10,
};

// The eased progress; `t` is clamped to 0..1 first.
float ease(Ease curve, float t);

void describe_Ease();

}  // namespace orca
