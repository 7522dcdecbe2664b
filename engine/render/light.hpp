// A light. The renderer lights the scene with the brightest active directional light (its
// object's forward is the direction the light travels) plus the scene's ambient colour.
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

  ~Light() override;
  void onEnable() override;
  void onDisable() override;

  static const std::vector<Light*>& all();
  // The directional light the renderer uses this frame; null when there is none.
  static Light* sun();

 private:
  int registryIndex_ = -1;
};

}  // namespace orca
