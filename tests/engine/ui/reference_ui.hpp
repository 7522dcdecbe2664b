// The reference layout the drawing tests check at several window sizes: on a black background,
// a green button (400 × 120 at (-300, 100) from the centre) with a white "PLAY" label, and a red
// bar (500 × 80 at (300, -150)) filled from the left to 0.5. Canvas units at 1920 × 1080.
#pragma once
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca::testing {

struct ReferenceUi {
  GameObject* button = nullptr;
  GameObject* label = nullptr;
  GameObject* bar = nullptr;
  // The rectangles at the reference resolution (pixels, bottom-left origin).
  static constexpr Rect buttonRect{460, 580, 400, 120};
  static constexpr Rect barRect{1010, 350, 500, 80};
};

// Builds it in the engine's active scene (UI types must be registered).
ReferenceUi buildReferenceUi();

}  // namespace orca::testing
