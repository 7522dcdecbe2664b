// The water surface's marker: equips the main camera, when enabled, with a light-shafts pass
// falling from a point above and ahead of it and with the `Underwater` fog switch, then turns
// the shafts on exactly while the camera is below this object's height.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sun_shafts.hpp"
#include "game/presentation/ShaftsScreenBlendMode.hpp"

namespace game {

class UnderwaterPostEffects : public orca::Component {
 public:
  orca::Color FogColor{0.34117648f, 0.74509805f, 0.85882354f, 1.0f};
  float FogDensity = 0.05f;
  float ShuftsIntensity = 5.0f;
  ShaftsScreenBlendMode SunShuftsScreenBlend = ShaftsScreenBlendMode::Screen;

  void onEnable() override;
  void lateUpdate() override;  // after the camera rig has followed the player this frame

 private:
  orca::vec3 SunShaftTargetPosition{0, 7, 10};
  orca::Ref<orca::Camera> cam;
  orca::Ref<orca::SunShafts> SunShafts;
};

void describe_UnderwaterPostEffects();

}  // namespace game
