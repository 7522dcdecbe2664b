// A probe upward from the camera: while something on `layerMask` lies within `distance`
// above it (the camera is under cover, out of the open water), the ripple pass and the fog are
// off; otherwise both are on.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class CameraRaycast : public orca::Component {
 public:
  int layerMask = 0;
  int distance = 0;

  void update() override;
};

void describe_CameraRaycast();

}  // namespace game
