/*
 * Equips the main camera from the water object: onEnable adds a light-shafts pass and an
 * Underwater component to the camera, and lateUpdate switches the shafts by comparing heights. The
 * fog needs no switching here, since the added Underwater does that itself.
 */
#include "game/presentation/UnderwaterPostEffects.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/shader.hpp"
#include "game/presentation/Underwater.hpp"

namespace game {

void UnderwaterPostEffects::onEnable() {
  cam = orca::Camera::main();
  // With no main camera yet there is nothing to equip; the frame update waits for none.
  if (!cam) return;
  orca::GameObject& camObject = cam->gameObject();
  SunShafts = camObject.addComponent<orca::SunShafts>();
  SunShafts->sunShaftIntensity = ShuftsIntensity;
  SunShafts->resolution = orca::SunShaftsResolution::Low;  // blurred anyway: a quarter of the pixels to fill

  // The target is a child of the camera, so its local offset of 7 up and 10 along z travels and
  // turns with the view.
  orca::GameObject* target = orca::engine().createObject("SunShaftTarget", &camObject.transform());
  target->transform().setLocalPosition(SunShaftTargetPosition);
  SunShafts->sunTransform = target;
  SunShafts->screenBlendMode = SunShuftsScreenBlend;
  SunShafts->sunShaftsShader = orca::Shader::find("Hidden/SunShaftsComposite");
  SunShafts->simpleClearShader = orca::Shader::find("Hidden/SimpleClear");

  auto* fog = camObject.addComponent<Underwater>();
  // The fog's level is this object's height at the moment of enabling; lateUpdate below reads the
  // height afresh each frame.
  fog->UnderwaterLevel = transform().position().y;
  fog->FogColor = FogColor;
  fog->FogDensity = FogDensity;
}

void UnderwaterPostEffects::lateUpdate() {
  // Without a camera, onEnable returned before setting SunShafts, so this check covers both
  // references.
  if (!cam) return;
  const bool below = cam->transform().position().y < transform().position().y;
  if (SunShafts->enabled() != below) SunShafts->setEnabled(below);
}

void describe_UnderwaterPostEffects() {
  orca::describe<UnderwaterPostEffects>("UnderwaterPostEffects")
      .field<&UnderwaterPostEffects::FogColor>("FogColor")
      .field<&UnderwaterPostEffects::FogDensity>("FogDensity")
      .field<&UnderwaterPostEffects::ShuftsIntensity>("ShuftsIntensity")
      .field<&UnderwaterPostEffects::SunShuftsScreenBlend>("SunShuftsScreenBlend");
}

}  // namespace game
