// The GLSL of the underwater look. Pass shaders pair the engine's full-screen vertex stage
// with their own fragment stage; the sea's shaders light vertex colours like the standard
// shader does and keep the scene's fog.
#include "game/presentation/underwater_shaders.hpp"

#include "engine/render/texture.hpp"

namespace game::art {

namespace {

using orca::ShaderSource;
using orca::vec4;

// waveSin() maps one turn of the angle to x in -1..1, where 4x(1 - |x|) peaks at ±1 for x = ±0.5;
// an angle of π/2 gives x = 0.5 and so 1. Each component of wave stays within ±1.5, so the default
// distortion of 45 shifts the picture by at most 0.0054 of its side. The max() calls keep a zero
// cell size from dividing by zero, and the clamp keeps samples inside the picture.
const char* kRipple = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform float _SizeX;
uniform float _SizeY;
uniform float _Speed;
uniform float _Distortion;
uniform vec4 _Overlay;
// A sine drawn as two parabolas: the ripple moves the picture by about a pixel, where the
// curve's difference from a true sine cannot be seen, and four true sines a pixel are the
// larger part of this pass on a software renderer.
vec4 waveSin(vec4 a) {
  vec4 x = fract(a * 0.15915494 + 0.5) * 2.0 - 1.0;
  return 4.0 * x * (1.0 - abs(x));
}
void main() {
  float t = u_Time.y * _Speed;
  vec2 cell = v_UV / vec2(max(_SizeX, 0.01), max(_SizeY, 0.01));
  // The two cosines are sines a quarter turn on.
  vec4 s = waveSin(vec4(cell.y * 6.2831 + t, cell.x * 11.0 - t * 1.3, cell.x * 6.2831 + t * 0.8 + 1.5708,
                         cell.y * 9.0 + t * 1.1 + 1.5708));
  vec2 wave = vec2(s.x + 0.5 * s.y, s.z + 0.5 * s.w);
  vec2 uv = clamp(v_UV + wave * _Distortion * 0.00008, 0.0, 1.0);
  fragColor = texture(_MainTex, uv) * _Overlay;
}
)";

// Everything is weighted by the relief height: at h = 0, wet is 0 and the picture's colour passes
// unchanged, whatever the normal map holds. That is why black default textures mean a dry screen,
// although black decodes to a normal of (-1, -1). Wetness is full from a height of 0.08. With the
// default strengths, a full rim darkens to 1 - 2.5 · 0.3 · 0.3 = 0.775. The tiny offset keeps
// normalize() from a zero vector where the normal is flat.
const char* kDrops = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _NormalTex;
uniform sampler2D _ReliefTex;
uniform float _Strength;
uniform float _Relief;
uniform float _Darkness;
uniform vec4 _Color;
void main() {
  vec2 n = texture(_NormalTex, v_UV).rg * 2.0 - 1.0;
  float h = texture(_ReliefTex, v_UV).r;
  float wet = smoothstep(0.0, 0.08, h);
  // A drop bends what lies behind it, darkens towards its rim and catches the light on its
  // upper left.
  vec2 uv = clamp(v_UV - n * _Strength * 0.002 * wet, 0.0, 1.0);
  vec4 c = texture(_MainTex, uv);
  float rim = smoothstep(0.55, 1.0, length(n)) * wet;
  c.rgb *= 1.0 - rim * _Darkness * _Relief * 0.3;
  float glint = pow(max(dot(normalize(n + vec2(0.0001)), normalize(vec2(-0.6, 0.8))), 0.0), 6.0) * length(n);
  c.rgb += glint * wet * _Relief * 0.5 + h * _Relief * 0.08;
  fragColor = vec4(mix(c.rgb, c.rgb * _Color.rgb, wet), 1.0);
}
)";

// The sea's meshes sway: kelp bends with height above its root, the surface rolls.
const char* kSwayUniforms = "uniform float _Sway;";
// Spliced into the mesh vertex stage, where it moves the world position. Bend comes from the
// mesh's own height, so vertices at or below its origin stay put. The z line reads the x already
// shifted above it, so swapping the two changes the motion.
const char* kSway = R"(
  float bend = _Sway * max(a_Position.y, 0.0);
  world.x += sin(u_Time.y * 1.3 + world.z * 0.7 + world.x * 0.3) * bend;
  world.z += cos(u_Time.y * 1.1 + world.x * 0.6) * bend * 0.6;
)";

// The caustic and wave textures are laid through the projectors' matrices (ProjectorMatrix
// publishes them for world space); a zero matrix means no projector runs, and the pattern
// then lies flat on the world's x and z.
const char* kProjectedFunction = R"(
vec2 projected(mat4 projector, vec3 world) {
  if (projector[3][3] == 0.0) return world.xz;
  return (projector * vec4(world, 1.0)).xy;
}
)";

// Depth changes only the fog's colour; its amount still follows the distance to the camera. At y =
// -20 deep is 0.5 and the fog colour is scaled by (0.775, 0.85, 0.925); from -40 down it changes
// no further.
const char* kSeaFog = R"(
// The fog of the sea deepens with depth: what lies deep fades to a darker, bluer colour than
// what swims near the surface (the surface is at height 0).
vec4 seaFog(vec4 color, vec3 world) {
  float deep = clamp(-world.y / 40.0, 0.0, 1.0);
  vec3 fogColor = u_FogColor.rgb * mix(vec3(1.0), vec3(0.55, 0.7, 0.85), deep);
  return vec4(mix(color.rgb, fogColor, fogAmount(length(world - u_CameraPos))), color.a);
}
)";

// The projection is worked out per pixel, not per vertex: on a software renderer one thread
// shades the vertices while the pixels are spread over all of them.
const char* kCaustics = R"(
uniform vec4 _Color;
uniform sampler2D _CausticTex;
uniform float _CausticScale;
uniform float _CausticStrength;
uniform float _CausticSpeed;
uniform mat4 _projectiveMatrCausticScale;
void main() {
  vec4 albedo = _Color * v_Color;
  vec3 n = normalize(v_Normal);
  float diffuse = max(dot(n, u_LightDir), 0.0);
  float t = u_Time.y * _CausticSpeed;
  vec2 p = projected(_projectiveMatrCausticScale, v_WorldPos) * _CausticScale;
  float a = texture(_CausticTex, p + vec2(t * 0.031, t * 0.017)).r;
  float b = texture(_CausticTex, p * 1.37 + vec2(-t * 0.023, t * 0.029)).r;
  // Caustics fade with depth below the surface and fall on faces turned up to it.
  float depthFade = clamp(1.0 + v_WorldPos.y / 80.0, 0.4, 1.0);
  float caustic = min(a, b) * _CausticStrength * clamp(n.y * 0.8 + 0.2, 0.0, 1.0) * depthFade;
  vec3 lit = albedo.rgb * (u_Ambient.rgb + u_LightColor.rgb * (diffuse + caustic) + localLights(v_WorldPos, n));
  fragColor = seaFog(vec4(lit, albedo.a), v_WorldPos);
}
)";

// Takes the brighter of two drifting samples, so the colour is scaled between 0.85 and 1.2. step()
// gives 1 when the camera is level with the surface or above it, which lowers the default alpha
// from 0.8 to 0.45; seen from underneath it stays 0.8. The fog is the plain applyFog(), without
// the tint by depth.
const char* kSurface = R"(
uniform vec4 _Color;
uniform sampler2D _CausticTex;
uniform float _CausticScale;
uniform mat4 _projectiveMatrWaves;
void main() {
  float t = u_Time.y;
  vec2 p = projected(_projectiveMatrWaves, v_WorldPos) * _CausticScale;
  float a = texture(_CausticTex, p + vec2(t * 0.02, t * 0.013)).r;
  float b = texture(_CausticTex, p * 0.7 - vec2(t * 0.017, t * 0.021)).r;
  vec3 c = _Color.rgb * (0.85 + 0.35 * max(a, b));
  float below = step(v_WorldPos.y, u_CameraPos.y) * 0.35;
  fragColor = applyFog(vec4(c, clamp(_Color.a - below, 0.0, 1.0)), length(v_WorldPos - u_CameraPos));
}
)";

// With depth test and writes off, the pass covers the whole screen whatever the depth buffer
// holds, and leaves that buffer as it was.
ShaderSource pass(const char* name, const char* body) {
  ShaderSource s;
  s.name = name;
  s.vertex = orca::Shader::fullScreenVertex();
  s.fragment = body;
  s.cull = orca::CullMode::Off;
  s.depthTest = false;
  s.depthWrite = false;
  return s;
}

vec4 rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

}  // namespace

// The floor, sway and surface sources all hold the same caustic texture, so a change to that
// object shows in each of them that has not been given another.
std::vector<ShaderSource> underwaterShaders(std::shared_ptr<orca::Texture> caustics) {
  std::vector<ShaderSource> out;
  ShaderSource ripple = pass("Hidden/ScreenFlowRipple", kRipple);
  ripple.defaults = {{"_SizeX", 0.33f}, {"_SizeY", 0.48f}, {"_Speed", 3.6f}, {"_Distortion", 45.0f},
                     {"_Overlay", rgba(1, 1, 1)}};
  out.push_back(ripple);
  ShaderSource drops = pass("Hidden/ScreenWaterDistortion", kDrops);
  drops.defaults = {{"_Strength", 20.0f}, {"_Relief", 0.3f}, {"_Darkness", 2.5f}, {"_Color", rgba(1, 1, 1)},
                    {"_NormalTex", orca::Texture::black()}, {"_ReliefTex", orca::Texture::black()}};
  out.push_back(drops);

  ShaderSource floor;
  floor.name = "Underwater/Caustics";
  // The floor shares the swaying vertex stage but stands still, because its _Sway defaults to 0.
  floor.vertex = orca::meshVertexShader(kSwayUniforms, kSway);
  // GLSL needs a function declared before its use, so the helpers must come ahead of the body that
  // calls projected() and seaFog().
  floor.fragment = std::string(orca::meshFragmentInputs()) + kProjectedFunction + kSeaFog + kCaustics;
  // Without a projector, a scale of 0.08 repeats the pattern every 12.5 world units.
  floor.defaults = {{"_Color", rgba(1, 1, 1)}, {"_CausticTex", caustics}, {"_CausticScale", 0.08f},
                    {"_CausticStrength", 1.2f}, {"_CausticSpeed", 1.0f}, {"_Sway", 0.0f}};
  out.push_back(floor);
  // A copy, so it must be taken after the floor is complete; later edits to the floor's stages or
  // defaults reach the kelp too.
  ShaderSource sway = floor;
  sway.name = "Underwater/Sway";
  sway.cull = orca::CullMode::Off;
  // A strand 7 units high bends by up to 7 · 0.12 = 0.84 units along x at its tip, and about 0.5
  // along z.
  sway.defaults["_Sway"] = 0.12f;
  sway.defaults["_CausticStrength"] = 0.5f;
  out.push_back(sway);

  ShaderSource surface;
  surface.name = "Underwater/Surface";
  surface.vertex = orca::meshVertexShader(kSwayUniforms, kSway);
  surface.fragment = std::string(orca::meshFragmentInputs()) + kProjectedFunction + kSeaFog + kSurface;
  surface.blend = orca::BlendMode::Alpha;
  surface.cull = orca::CullMode::Off;
  // A blended surface that wrote depth could hide transparent things drawn after it; the
  // transparent queue also lets the opaque scene be there to blend with.
  surface.depthWrite = false;
  surface.queue = orca::kQueueTransparent;
  surface.defaults = {{"_Color", rgba(0.55f, 0.85f, 0.95f, 0.8f)}, {"_CausticTex", caustics},
                      {"_CausticScale", 0.05f}, {"_Sway", 0.0f}};
  out.push_back(surface);
  return out;
}

}  // namespace game::art
