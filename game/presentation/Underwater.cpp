/*
 * Swaps the global fog settings according to the height of the object it sits on. The scene's
 * values are saved once in start, and lateUpdate then writes one full set or the other every
 * frame. Changes that other code makes to these settings after start therefore last only until the
 * next lateUpdate.
 */
#include "game/presentation/Underwater.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

using orca::RenderSettings;

namespace {
constexpr float kAboveWaterFogStart = -300.0f;
}

void Underwater::start() {
  defaultFog = RenderSettings::fog;
  defaultFogColor = RenderSettings::fogColor;
  defaultFogDensity = RenderSettings::fogDensity;
  defaultFogMod = RenderSettings::fogMode;
}

void Underwater::lateUpdate() {
  if (transform().position().y < UnderwaterLevel) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = FogColor;
    RenderSettings::fogDensity = FogDensity;
    RenderSettings::fogMode = FogMode;
  } else {
    RenderSettings::fog = defaultFog;
    RenderSettings::fogColor = defaultFogColor;
    RenderSettings::fogDensity = defaultFogDensity;
    RenderSettings::fogMode = defaultFogMod;
    // Not one of the values saved at start: above water the start distance is this constant.
    RenderSettings::fogStartDistance = kAboveWaterFogStart;
  }
}

void describe_Underwater() {
  orca::describe<Underwater>("Underwater")
      .field<&Underwater::UnderwaterLevel>("UnderwaterLevel")
      .field<&Underwater::FogColor>("FogColor")
      .field<&Underwater::FogDensity>("FogDensity")
      .field<&Underwater::FogMode>("FogMode");
}

}  // namespace game
