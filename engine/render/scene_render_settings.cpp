/*
 * Lets a scene carry its own fog, ambient light and sky. The component's fields are copied into
 * the global RenderSettings by apply, which runs on awake and again from
 * RenderSystem::sceneActivated, after the reset there.
 */
#include "engine/render/scene_render_settings.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void SceneRenderSettings::awake() { apply(); }

// Overwrites every setting, so the last component to apply wins. A new setting must be added here,
// in the description below and in RenderSettings::reset.
void SceneRenderSettings::apply() const {
  RenderSettings::fog = fog;
  RenderSettings::fogColor = fogColor;
  RenderSettings::fogMode = fogMode;
  RenderSettings::fogDensity = fogDensity;
  RenderSettings::fogStartDistance = fogStartDistance;
  RenderSettings::fogEndDistance = fogEndDistance;
  RenderSettings::ambientLight = ambientLight;
  RenderSettings::ambientIntensity = ambientIntensity;
  RenderSettings::skybox = skybox;
}

void describe_SceneRenderSettings() {
  // The numbers must match the values of FogMode.
  describeEnum<FogMode>("FogMode", {{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});
  describe<SceneRenderSettings>("SceneRenderSettings")
      .field<&SceneRenderSettings::fog>("fog")
      .field<&SceneRenderSettings::fogColor>("fogColor")
      .field<&SceneRenderSettings::fogMode>("fogMode")
      .field<&SceneRenderSettings::fogDensity>("fogDensity")
      .field<&SceneRenderSettings::fogStartDistance>("fogStartDistance")
      .field<&SceneRenderSettings::fogEndDistance>("fogEndDistance")
      .field<&SceneRenderSettings::ambientLight>("ambientLight")
      .field<&SceneRenderSettings::ambientIntensity>("ambientIntensity")
      .field<&SceneRenderSettings::skybox>("skybox");
}

}  // namespace orca
