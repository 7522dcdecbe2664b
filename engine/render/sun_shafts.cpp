/*
 * Draws light shafts as a chain of blits: a bright pass into a smaller texture, a few radial blurs
 * between two such textures, then a composite over the untouched source. The light's viewport
 * position is worked out first and steers both the bright pass and the blurs. When there is no
 * usable position, the source is copied through unchanged. The materials are made on first use and
 * kept between frames, while the work textures are borrowed from the temporary pool and returned
 * at the end.
 */
#include "engine/render/sun_shafts.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"

namespace orca {

void SunShafts::ensureMaterials() {
  std::shared_ptr<Shader> want = sunShaftsShader ? sunShaftsShader : Shader::find("Hidden/SunShaftsComposite");
  // The shader last used is remembered, so assigning another sunShaftsShader rebuilds this
  // material on the next image, while an unchanged one costs just a comparison.
  if (!composite_ || compositeShader_ != want) {
    compositeShader_ = want;
    composite_ = std::make_shared<Material>(want, "sun shafts composite");
  }
  if (!bright_) bright_ = Material::create("Hidden/SunShaftsBrightPass", "sun shafts bright pass");
  if (!blur_) blur_ = Material::create("Hidden/SunShaftsRadialBlur", "sun shafts radial blur");
}

// Looks for the camera on this component's own game object. When it returns false, out is left
// untouched, so the result must be tested before out is read.
bool SunShafts::lightViewportPosition(vec3& out) const {
  Camera* cam = gameObject().getComponent<Camera>();
  GameObject* sun = sunTransform.get();
  if (!cam || !sun) return false;
  out = cam->worldToViewportPoint(sun->transform().position());
  return true;
}

void SunShafts::onRenderImage(RenderTexture& source, RenderTexture& destination) {
  ensureMaterials();
  vec3 light;
  // Leaves before any temporary is taken, so there is nothing to release. The short circuit
  // matters: light has no meaningful value when the call fails.
  if (!lightViewportPosition(light) || light.z <= 0) {
    Graphics::blit(source, destination);
    return;
  }
  // At Normal, a 1920x1080 source is worked on at 960x540; the lower bound of 1 covers sources
  // smaller than the divisor.
  const int div = resolution == SunShaftsResolution::Low ? 4 : resolution == SunShaftsResolution::Normal ? 2 : 1;
  const int w = std::max(source.width() / div, 1), h = std::max(source.height() / div, 1);
  auto a = RenderTexture::getTemporary(w, h), b = RenderTexture::getTemporary(w, h);
  // The aspect ratio comes from the full-size source, so rounding in the reduced size does not
  // affect it.
  const vec4 sun{light.x, light.y, static_cast<float>(source.width()) / source.height(), maxRadius};

  bright_->setVector("_SunPosition", sun);
  bright_->setColor("_SunThreshold", sunThreshold);
  Graphics::blit(source, *a, *bright_);

  blur_->setVector("_SunPosition", sun);
  for (int i = 0; i < std::clamp(radialBlurIterations, 1, 4); ++i) {
    // The radius grows by odd factors: with the default 2.5, successive passes use 0.25, 0.75,
    // 1.25 and 1.75.
    blur_->setFloat("_BlurRadius", sunShaftBlurRadius * 0.1f * static_cast<float>(2 * i + 1));
    Graphics::blit(*a, *b, *blur_);
    // After the swap a holds the newest result, so the composite can read a whatever the number of
    // passes.
    std::swap(a, b);
  }

  composite_->setTexture("_ShaftsTex", a);
  composite_->setColor("_SunColor", sunColor);
  composite_->setFloat("_Intensity", sunShaftIntensity);
  composite_->setFloat("_BlendMode", static_cast<float>(screenBlendMode));
  Graphics::blit(source, destination, *composite_);
  // The material lives on after this call. Without this it would keep a reference to a pooled
  // texture, which others may then draw into and which trimTemporaries could not drop.
  composite_->setTexture("_ShaftsTex", Texture::black());
  RenderTexture::releaseTemporary(a);
  RenderTexture::releaseTemporary(b);
}

// The numbers given for the names must match the enum values in the header.
void describe_SunShafts() {
  describeEnum<SunShaftsResolution>("SunShaftsResolution", {{"Low", 0}, {"Normal", 1}, {"High", 2}});
  describeEnum<ShaftsScreenBlendMode>("ShaftsScreenBlendMode", {{"Screen", 0}, {"Add", 1}});
  describe<SunShafts>("SunShafts")
      .field<&SunShafts::resolution>("resolution")
      .field<&SunShafts::screenBlendMode>("screenBlendMode")
      .field<&SunShafts::sunTransform>("sunTransform")
      .field<&SunShafts::radialBlurIterations>("radialBlurIterations")
      .field<&SunShafts::sunColor>("sunColor")
      .field<&SunShafts::sunThreshold>("sunThreshold")
      .field<&SunShafts::sunShaftBlurRadius>("sunShaftBlurRadius")
      .field<&SunShafts::sunShaftIntensity>("sunShaftIntensity")
      .field<&SunShafts::maxRadius>("maxRadius")
      .field<&SunShafts::useDepthTexture>("useDepthTexture")
      .field<&SunShafts::sunShaftsShader>("sunShaftsShader")
      .field<&SunShafts::simpleClearShader>("simpleClearShader");
}

}  // namespace orca
