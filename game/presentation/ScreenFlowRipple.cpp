/*
 * Copies the tunable parameters into a material on update, then draws the camera's picture through
 * that same material in onRenderImage. Both steps pass m_Mat through must, so the component needs
 * a material before its first frame.
 */
#include "game/presentation/ScreenFlowRipple.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/graphics.hpp"

namespace game {

void ScreenFlowRipple::update() {
  orca::Material& m = orca::must(m_Mat.get());
  // Written anew on every update, so edits to m_Parameters at run time show without any further
  // call.
  m.setFloat("_SizeX", m_Parameters.SizeX);
  m.setFloat("_SizeY", m_Parameters.SizeY);
  m.setFloat("_Speed", m_Parameters.Speed);
  m.setFloat("_Distortion", m_Parameters.Distortion);
  m.setColor("_Overlay", m_Parameters.Overlay);
}

void ScreenFlowRipple::onRenderImage(orca::RenderTexture& source, orca::RenderTexture& destination) {
  orca::Graphics::blit(source, destination, orca::must(m_Mat.get()));
}

void describe_ScreenFlowRipple() {
  using P = ScreenFlowRipple::RippleParameters;
  orca::describeRecord<P>("ScreenFlowRipple.RippleParameters")
      .field<&P::SizeX>("SizeX")
      .field<&P::SizeY>("SizeY")
      .field<&P::Speed>("Speed")
      .field<&P::Distortion>("Distortion")
      .field<&P::Overlay>("Overlay");
  orca::describe<ScreenFlowRipple>("ScreenFlowRipple")
      .field<&ScreenFlowRipple::m_Mat>("m_Mat")
      .field<&ScreenFlowRipple::m_Parameters>("m_Parameters");
}

}  // namespace game
