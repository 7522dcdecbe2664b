/*
 * Writes one level's light values into the global render settings, the sun and the main camera's
 * Underwater component. start makes the first attempt and update repeats it each frame until that
 * component is found; after that applied_ ends the work, so later changes to the fields are not
 * picked up.
 */
#include "game/level/LevelLook.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "game/presentation/Underwater.hpp"

namespace game {

void LevelLook::start() { applied_ = apply(); }

// The underwater switch joins the main camera as the water line starts: try again until it has.
void LevelLook::update() {
  if (!applied_) applied_ = apply();
}

bool LevelLook::apply() {
  orca::RenderSettings::ambientLight = ambientLight;
  if (sun) {
    sun->color = sunColor;
    sun->intensity = sunIntensity;
  }
  orca::Camera* cam = orca::Camera::main();
  Underwater* fog = cam ? cam->gameObject().getComponent<Underwater>() : nullptr;
  // Ambient light and sun are already set here; a retry just writes them again.
  if (!fog) return false;
  fog->FogColor = underwaterFog;
  fog->FogDensity = underwaterFogDensity;
  return true;
}

void describe_LevelLook() {
  orca::describe<LevelLook>("LevelLook")
      .field<&LevelLook::underwaterFog>("underwaterFog")
      .field<&LevelLook::underwaterFogDensity>("underwaterFogDensity")
      .field<&LevelLook::ambientLight>("ambientLight")
      .field<&LevelLook::sun>("sun")
      .field<&LevelLook::sunColor>("sunColor")
      .field<&LevelLook::sunIntensity>("sunIntensity");
}

}  // namespace game
