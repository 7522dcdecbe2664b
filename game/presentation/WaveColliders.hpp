// The shape of the colliders a line wave lays along itself.
#pragma once

namespace game {

enum class WaveColliders {
  Box = 0,
  Sphere = 1,
};

void describe_WaveColliders();

}  // namespace game
