// A light. The renderer lights the scene with the brightest active directional light (its
// object's forward is the direction the light travels) plus the scene's ambient colour, and
// each mesh with up to kMaxLocalLights point and spot lights whose range reaches it (the
// brightest at the mesh first). A spot light shines along its object's forward in a cone of
// `spotAngle` degrees; point and spot lights fade to nothing at `range`.
#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1.0f, 0.96f, 0.84f, 1.0f};
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot lights
  float spotAngle = 30.0f;  // spot lights: the cone's full angle in degrees

  ~Light() override;
  void onEnable() override;
  void onDisable() override;

  static const std::vector<Light*>& all();
  // The directional light the renderer uses this frame; null when there is none.
  static Light* sun();
  // The most point and spot lights one draw is lit by.
  static constexpr int kMaxLocalLights = 4;

 private:
  int registryIndex_ = -1;
};

}  // namespace orca
