/*
 * Feeds a water-drop material from m_Parameters on update and draws the camera's picture through
 * it in onRenderImage. The drop pattern comes from one of two texture pairs, picked by Type. The
 * material keeps what was last set on it, which is why an unknown Type leaves the earlier pattern
 * in place.
 */
#include "game/presentation/ScreenWaterDistortion.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/graphics.hpp"

namespace game {

void ScreenWaterDistortion::update() {
  orca::Material& m = orca::must(m_Mat.get());
  m.setFloat("_Strength", m_Parameters.Strength);
  m.setFloat("_Relief", m_Parameters.Relief);
  m.setFloat("_Darkness", m_Parameters.Darkness);
  m.setColor("_Color", m_Parameters.Color);
  // The normal and relief textures change as a pair, so both describe the same drops. The choice
  // is made again on every update, so Type can be switched while the scene runs.
  switch (m_Parameters.Type) {
    case EWaterType::EWT_Corner:
      m.setTexture("_NormalTex", m_CornerNormal);
      m.setTexture("_ReliefTex", m_CornerRelief);
      break;
    case EWaterType::EWT_Splatter:
      m.setTexture("_NormalTex", m_SplatterNormal);
      m.setTexture("_ReliefTex", m_SplatterRelief);
      break;
    default:  // any other value keeps the pattern it had
      break;
  }
}

void ScreenWaterDistortion::onRenderImage(orca::RenderTexture& source, orca::RenderTexture& destination) {
  orca::Graphics::blit(source, destination, orca::must(m_Mat.get()));
}

void describe_ScreenWaterDistortion() {
  using P = ScreenWaterDistortion::RippleParameters;
  orca::describeRecord<P>("ScreenWaterDistortion.RippleParameters")
      .field<&P::Strength>("Strength")
      .field<&P::Relief>("Relief")
      .field<&P::Darkness>("Darkness")
      .field<&P::Color>("Color")
      .field<&P::Type>("Type");
  orca::describe<ScreenWaterDistortion>("ScreenWaterDistortion")
      .field<&ScreenWaterDistortion::m_Mat>("m_Mat")
      .field<&ScreenWaterDistortion::m_Parameters>("m_Parameters")
      .field<&ScreenWaterDistortion::m_CornerNormal>("m_CornerNormal")
      .field<&ScreenWaterDistortion::m_CornerRelief>("m_CornerRelief")
      .field<&ScreenWaterDistortion::m_SplatterNormal>("m_SplatterNormal")
      .field<&ScreenWaterDistortion::m_SplatterRelief>("m_SplatterRelief");
}

}  // namespace game
