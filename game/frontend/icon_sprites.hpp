// The game's pictures for buttons, the level list, the HUD and the loading screen, drawn in
// code from simple shapes. Registered as the sprite generator "icon":
//
//   - kind: sprite
//     name: PauseIcon
//     generator: icon
//     parameters: {shape: pause, size: 128, color: "#ffffff", background: "#1b6fa8", shadow: true}
//
// `background` (optional) puts the shape on a rounded square of that colour; `shadow` adds a
// soft darker copy below the shape. Shapes are listed by iconShapes().
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace game::art {

struct IconParams {
  std::string shape = "circle";
  int size = 128;
  orca::Color color{1, 1, 1, 1};
  bool hasBackground = false;
  orca::Color background{0.1f, 0.4f, 0.65f, 1};
  bool shadow = false;
};

// The names of the shapes the generator draws.
const std::vector<std::string>& iconShapes();
// Signed distance (negative inside) from a point to the shape, in the icon's units: the icon
// spans -1..1 on both axes, y up. False when there is no shape of that name.
bool iconDistance(std::string_view shape, orca::vec2 p, float& distance);
// RGBA pixels, row 0 at the top; empty when the shape is unknown or the size out of range.
std::vector<uint8_t> drawIcon(const IconParams& p);

// Registers the "icon" sprite generator.
void registerIconSprites();

}  // namespace game::art
