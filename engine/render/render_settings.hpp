// The scene's render settings: fog, ambient light and sky. One set is in force at a time;
// it returns to the defaults when a scene takes over (a SceneRenderSettings component in the
// new scene then applies its own).
#pragma once
#include <memory>

#include "engine/core/math.hpp"

namespace orca {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline FogMode fogMode = FogMode::ExponentialSquared;
  static inline float fogDensity = 0.01f;
  static inline float fogStartDistance = 0.0f;
  static inline float fogEndDistance = 300.0f;
  static inline Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  static inline float ambientIntensity = 1.0f;
  static inline std::shared_ptr<Material> skybox;  // none: cameras that clear to the sky use their colour

  static void reset();
  // How much of the fog colour a point `distance` away takes (0 = none, 1 = all fog).
  static float fogAmount(float distance);
};

}  // namespace orca
