// Puts a scene's fog, ambient light and sky into RenderSettings when it wakes (and again
// when its scene takes over), so scene files can carry their render settings.
#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"

namespace orca {

class SceneRenderSettings : public Component {
 public:
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  std::shared_ptr<Material> skybox;

  void awake() override;

  void apply() const;
};

}  // namespace orca
