// The fog switch on the camera: below `UnderwaterLevel` the scene's fog gives way to the
// underwater fog; above it (and exactly at it) the scene's own fog, saved at start, returns.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/render_settings.hpp"

namespace game {

class Underwater : public orca::Component {
 public:
  float UnderwaterLevel = 0;
  orca::Color FogColor{0.0f, 0.4f, 0.7f, 1.0f};
  float FogDensity = 0.04f;
  orca::FogMode FogMode = orca::FogMode::Exponential;

  void start() override;
  void lateUpdate() override;  // after the camera rig has followed the player this frame

 private:
  bool defaultFog = false;
  orca::Color defaultFogColor;
  float defaultFogDensity = 0;
  orca::FogMode defaultFogMod = orca::FogMode::ExponentialSquared;
};

void describe_Underwater();

}  // namespace game
