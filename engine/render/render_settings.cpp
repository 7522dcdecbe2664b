/*
 * Holds the defaults of the shared render settings and computes fog strength from distance.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/material.hpp"

namespace orca {

// These values repeat the initialisers in the header; change both together.
void RenderSettings::reset() {
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogMode = FogMode::ExponentialSquared;
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  ambientLight = {0.21f, 0.23f, 0.26f, 1.0f};
  ambientIntensity = 1.0f;
  skybox.reset();
}

float RenderSettings::fogAmount(float d) {
  if (!fog) return 0.0f;
  switch (fogMode) {
    case FogMode::Linear: {
      float range = fogEndDistance - fogStartDistance;
      // An empty or reversed range becomes a hard edge, avoiding division by zero. Otherwise 0 to
      // 300 gives 0.25 at 75.
      if (range <= 0) return d >= fogEndDistance ? 1.0f : 0.0f;
      return std::clamp((d - fogStartDistance) / range, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
      return 1.0f - std::exp(-fogDensity * d);
    case FogMode::ExponentialSquared: {
      float x = fogDensity * d;
      return 1.0f - std::exp(-x * x);
    }
  }
  return 0.0f;
}

}  // namespace orca
