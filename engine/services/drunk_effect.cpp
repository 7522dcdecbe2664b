/*
 * Draws the camera's picture through a shader that tilts it, bends it in waves and shifts red and
 * blue apart. The component's update advances a phase, and onRenderImage hands that phase and the
 * public fields to the shader. The switch for game code finds the component on the main camera, or
 * adds it, and enables or disables it.
 */
#include "engine/services/drunk_effect.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace orca {
namespace {

constexpr const char* kShader = "Hidden/Drunk";

// Turns the coordinates about the centre, adds the waves, then samples three times, for red, green
// with alpha, and blue. A frequency of 2 puts two full waves across the picture. The split
// breathes between half and one and a half times its setting: 0.004 runs from 0.002 to 0.006.
const char* kFragment = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _Amplitude;
uniform float _Frequency;
uniform float _Phase;
uniform float _Sway;
uniform float _ColorSplit;
void main() {
  float a = radians(_Sway) * sin(_Phase * 0.5);
  vec2 c = v_UV - 0.5;
  vec2 uv = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a)) + 0.5;
  float k = _Frequency * 6.2831853;
  uv += _Amplitude * vec2(sin(uv.y * k + _Phase), cos(uv.x * k + _Phase * 0.8));
  vec2 split = vec2(_ColorSplit * (1.0 + 0.5 * sin(_Phase * 1.3)), 0.0);
  vec4 mid = texture(_MainTex, uv);
  fragColor = vec4(texture(_MainTex, uv + split).r, mid.g, texture(_MainTex, uv - split).b, mid.a);
}
)";

// Looks the shader up by name first, so later callers share the one already added.
std::shared_ptr<Shader> drunkShader() {
  if (auto s = Shader::find(kShader)) return s;
  ShaderSource src;
  src.name = kShader;
  src.vertex = Shader::fullScreenVertex();
  src.fragment = kFragment;
  src.cull = CullMode::Off;
  src.depthTest = false;
  src.depthWrite = false;
  return Shader::add(std::move(src));
}

}  // namespace

// Adding up small steps, rather than multiplying total time by `speed`, keeps the picture from
// jumping when the speed changes.
void DrunkEffect::update() { phase_ += engine().time.deltaTime * speed; }

void DrunkEffect::onRenderImage(RenderTexture& source, RenderTexture& destination) {
  // Made at the first render and kept; the values below are set again on each call, so changed
  // fields show in the next picture.
  if (!material_) material_ = std::make_shared<Material>(drunkShader(), "drunk");
  material_->setFloat("_Amplitude", amplitude);
  material_->setFloat("_Frequency", frequency);
  material_->setFloat("_Phase", phase_);
  material_->setFloat("_Sway", sway);
  material_->setFloat("_ColorSplit", colorSplit);
  Graphics::blit(source, destination, *material_);
}

bool CameraEffects::setDrunk(bool on) {
  Camera* cam = Camera::main();
  if (!cam) {
    log(std::string("Drunk effect not switched ") + (on ? "on" : "off") + ": there is no main camera");
    return false;
  }
  DrunkEffect* effect = cam->gameObject().getComponent<DrunkEffect>();
  if (!effect) {
    // Off is already true without the component, so none is added.
    if (!on) return true;
    effect = cam->gameObject().addComponent<DrunkEffect>();
  }
  effect->setEnabled(on);
  return true;
}

void describe_DrunkEffect() {
  describe<DrunkEffect>("DrunkEffect")
      .field<&DrunkEffect::amplitude>("amplitude")
      .field<&DrunkEffect::frequency>("frequency")
      .field<&DrunkEffect::speed>("speed")
      .field<&DrunkEffect::sway>("sway")
      .field<&DrunkEffect::colorSplit>("colorSplit");
}

}  // namespace orca
