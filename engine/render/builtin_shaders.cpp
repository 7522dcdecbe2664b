// The built-in shaders. Each is GLSL without a version line; Shader prepends the dialect's
// header and the shared uniforms, inputs and fog function.
#include "engine/render/builtin_shaders.hpp"

#include <cmath>

#include "engine/render/texture.hpp"

namespace orca {

namespace {

// These must agree in name and type with the outputs that meshVertexShader declares, or the
// program does not link.
const char* kMeshInputs = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_UV;
)";

std::string frag(const char* body) { return std::string(kMeshInputs) + body; }

// Ambient, directional and local light are summed and then scale the albedo, while emission is
// added afterwards and so shows even on a black or unlit surface. The normal is normalised again
// because interpolation and model scale change its length. Fog comes last, by distance from the
// camera.
const char* kStandard = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
void main() {
  vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
  vec3 n = normalize(v_Normal);
  float diffuse = max(dot(n, u_LightDir), 0.0);
  vec3 lit = albedo.rgb * (u_Ambient.rgb + u_LightColor.rgb * diffuse + localLights(v_WorldPos, n)) + _EmissionColor.rgb;
  fragColor = applyFog(vec4(lit, albedo.a), length(v_WorldPos - u_CameraPos));
}
)";

const char* kUnlitColor = R"(
uniform vec4 _Color;
void main() {
  fragColor = applyFog(_Color * v_Color, length(v_WorldPos - u_CameraPos));
}
)";

const char* kUnlitTexture = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
  fragColor = applyFog(texture(_MainTex, v_UV) * _Color * v_Color, length(v_WorldPos - u_CameraPos));
}
)";

// Fog fades the added light towards black, not towards the fog colour, because the background it
// is added to carries its own fog. With colour 0.8, alpha 0.5 and a fog amount of 0.25, the output
// is 0.8 * 0.5 * 0.75 = 0.3.
const char* kAdditive = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
  vec4 c = texture(_MainTex, v_UV) * _Color * v_Color;
  fragColor = vec4(c.rgb * c.a * (1.0 - fogAmount(length(v_WorldPos - u_CameraPos))), c.a);
}
)";

// Reads no uniform and no texture, so it draws the same magenta whatever a material sets.
const char* kError = R"(
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

const char* kVertexColor = R"(
void main() { fragColor = v_Color; }
)";

// The point on the far plane behind each pixel is linear across the screen, so the vertices
// work it out and the pixels only divide; one power curve serves both halves of the sky.
const char* kSkyVertex = R"(
out vec4 v_Far;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_Far = u_InvViewProj * vec4(p * 2.0 - 1.0, 1.0, 1.0);
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// `up` is 1 above the horizon and 0 below, and picks both exponent and far colour. At dir.y = 0
// the weight t is 0 on either side, so the halves meet in the horizon colour; at dir.y = 0.25 it
// is about 0.54 towards the tint. A larger _SunSize lowers the exponent and widens the sun, and
// the floor of 0.01 prevents a division by zero. Fog is taken at a very long distance, and
// _FogInfluence 0 leaves the sky clear of it.
const char* kSkyProcedural = R"(
in vec4 v_Far;
uniform vec4 _SkyTint;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform vec4 _SunColor;
uniform float _SunSize;
uniform float _Exposure;
uniform float _FogInfluence;
void main() {
  vec3 dir = normalize(v_Far.xyz / v_Far.w - u_CameraPos);
  float up = step(0.0, dir.y);
  float t = pow(abs(dir.y), mix(0.35, 0.45, up));
  vec3 c = mix(_HorizonColor.rgb, mix(_GroundColor.rgb, _SkyTint.rgb, up), t);
  float sun = max(dot(dir, u_LightDir), 0.0);
  c += _SunColor.rgb * u_LightColor.rgb * pow(sun, 4096.0 / max(_SunSize, 0.01)) * up;
  vec3 sky = c * _Exposure;
  vec3 fogged = mix(sky, u_FogColor.rgb, fogAmount(1.0e6));
  fragColor = vec4(mix(sky, fogged, _FogInfluence), 1.0);
}
)";

const char* kBlit = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, v_UV); }
)";

const char* kInvert = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
void main() {
  vec4 c = texture(_MainTex, v_UV);
  fragColor = vec4(1.0 - c.rgb, c.a);
}
)";

// Takes positions in pixels, so u_ScreenParams.zw must hold one over the width and height: x = 200
// on a target 800 wide gives 200 / 800 * 2 - 1 = -0.5. u_OriginTop flips y for callers that count
// from the top edge. The v coordinate is turned over too, so v = 0 in the vertices samples at 1.
const char* kSpriteVertex = R"(
uniform float u_OriginTop;
out vec4 v_Color;
out vec2 v_UV;
void main() {
  vec2 ndc = a_Position.xy * u_ScreenParams.zw * 2.0 - 1.0;
  if (u_OriginTop > 0.5) ndc.y = -ndc.y;
  v_Color = a_Color;
  v_UV = vec2(a_UV.x, 1.0 - a_UV.y);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, v_UV) * v_Color; }
)";

// Adds up how far each channel exceeds its threshold: (1.0, 0.9, 0.8) against 0.75 gives 0.25 +
// 0.15 + 0.05 = 0.45. The x distance is scaled by the aspect so the falloff is round on screen,
// and it reaches 0 at the maximum radius.
const char* kShaftsBright = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _SunPosition;  // viewport x, y; aspect; maximum radius
uniform vec4 _SunThreshold;
void main() {
  vec3 c = texture(_MainTex, v_UV).rgb;
  float bright = dot(max(c - _SunThreshold.rgb, vec3(0.0)), vec3(1.0));
  vec2 d = (v_UV - _SunPosition.xy) * vec2(_SunPosition.z, 1.0);
  float falloff = clamp(_SunPosition.w - length(d), 0.0, 1.0);
  fragColor = vec4(vec3(bright * falloff), 1.0);
}
)";

// Averages six samples from the pixel towards the sun. At 0.6 from the sun with radius 0.5 the
// step is 0.05, so the last sample lies 0.25 along the way. Clamping the radius to 1 keeps the
// samples from passing the sun.
const char* kShaftsBlur = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _SunPosition;
uniform float _BlurRadius;
void main() {
  vec2 stepToSun = (_SunPosition.xy - v_UV) * clamp(_BlurRadius, 0.0, 1.0) / 6.0;
  vec2 uv = v_UV;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < 6; ++i) {
    sum += texture(_MainTex, uv);
    uv += stepToSun;
  }
  fragColor = sum / 6.0;
}
)";

// Screen blending brightens without overshooting: 0.5 over 0.5 gives 0.75, where adding gives 1.0.
// Clamping the shafts to 0..1 first is what keeps the screen formula in range.
const char* kShaftsComposite = R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _ShaftsTex;
uniform vec4 _SunColor;
uniform float _Intensity;
uniform float _BlendMode;  // 0 screen, 1 add
void main() {
  vec4 c = texture(_MainTex, v_UV);
  vec3 s = clamp(texture(_ShaftsTex, v_UV).rgb * _SunColor.rgb * _Intensity, 0.0, 1.0);
  vec3 screen = 1.0 - (1.0 - c.rgb) * (1.0 - s);
  fragColor = vec4(_BlendMode > 0.5 ? min(c.rgb + s, vec3(1.0)) : screen, c.a);
}
)";

const char* kSimpleClear = R"(
uniform vec4 _Color;
void main() { fragColor = _Color; }
)";

vec4 rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

// Leaves blend, cull, depth and queue at ShaderSource's own initial values; callers change them on
// the returned copy.
ShaderSource mesh(const char* name, const char* body, std::map<std::string, ShaderValue, std::less<>> defaults) {
  ShaderSource s;
  s.name = name;
  s.vertex = meshVertexShader();
  s.fragment = frag(body);
  s.defaults = std::move(defaults);
  return s;
}

// Takes the source by value so it can wrap a mesh() call. Depth is tested as before but not
// written, since a see-through surface drawn first would otherwise hide another one behind it that
// is drawn later.
ShaderSource transparent(ShaderSource s, BlendMode blend, CullMode cull = CullMode::Off) {
  s.blend = blend;
  s.cull = cull;
  s.depthWrite = false;
  s.queue = kQueueTransparent;
  return s;
}

// Depth and culling are off, so the pass covers the target whatever was drawn there before and
// whichever way its triangle winds.
ShaderSource pass(const char* name, const std::string& vertex, const char* body) {
  ShaderSource s;
  s.name = name;
  s.vertex = vertex;
  s.fragment = body;
  s.cull = CullMode::Off;
  s.depthTest = false;
  s.depthWrite = false;
  return s;
}

}  // namespace

// `declarations` lands at global scope and `displace` inside main, after `world` is computed and
// before it is used. A snippet that moves `world` therefore shifts both v_WorldPos and
// gl_Position, while the normal still comes from the mesh.
std::string meshVertexShader(std::string_view declarations, std::string_view displace) {
  std::string v = "out vec3 v_WorldPos;\nout vec3 v_Normal;\nout vec4 v_Color;\nout vec2 v_UV;\n";
  v += declarations;
  v += "\nvoid main() {\n  vec4 world = u_Model * vec4(a_Position, 1.0);\n";
  v += displace;
  v += R"(
  v_WorldPos = world.xyz;
  v_Normal = mat3(u_Model) * a_Normal;
  v_Color = a_Color;
  v_UV = a_UV;
  gl_Position = u_ViewProj * world;
}
)";
  return v;
}

std::string_view meshFragmentInputs() { return kMeshInputs; }

std::shared_ptr<Texture> defaultParticleTexture() {
  static std::shared_ptr<Texture> t = [] {
    const int n = 64;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Uses pixel centres, so the dot is symmetric: column 0 maps to about -0.984 and column 63
        // to +0.984.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // A smoothstep of 1 - d, flat at the centre and at the rim so that no edge shows. Halfway
        // out, 0.5 * 0.5 * (3 - 1) = 0.5, stored as 128. The corners lie beyond d = 1 and are cut
        // to 0.
        float a = d >= 1 ? 0.0f : (1 - d) * (1 - d) * (3 - 2 * (1 - d));
        uint8_t* p = &px[(y * n + x) * 4];
        // The colour stays white even where alpha is 0, so filtering at the rim does not mix in a
        // dark fringe.
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(std::lround(a * 255));
      }
    return Texture::fromPixels(n, n, px, "Default-Particle");
  }();
  return t;
}

// Built once, on the first call, and the reference stays valid until the program shuts down. The
// default values hold shared ownership of their textures for just as long.
const std::vector<ShaderSource>& builtinShaders() {
  static const std::vector<ShaderSource> all = [] {
    auto white = Texture::white();
    std::shared_ptr<Texture> particle = defaultParticleTexture();
    std::vector<ShaderSource> v;
    v.push_back(mesh("Standard", kStandard, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", white}, {"_EmissionColor", rgba(0, 0, 0)}}));
    v.push_back(mesh("Unlit/Color", kUnlitColor, {{"_Color", rgba(1, 1, 1)}}));
    v.push_back(mesh("Unlit/Texture", kUnlitTexture, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", white}}));
    // Overrides transparent()'s default of no culling, so the back faces of a closed mesh do not
    // show through its front.
    v.push_back(transparent(mesh("Unlit/Transparent", kUnlitTexture, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", white}}),
                            BlendMode::Alpha, CullMode::Back));
    v.push_back(transparent(mesh("Sprites/Default", kUnlitTexture, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", white}}),
                            BlendMode::Alpha));
    v.push_back(transparent(mesh("Particles/Alpha", kUnlitTexture, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", particle}}),
                            BlendMode::Alpha));
    // kAdditive has already multiplied colour by alpha; plain alpha blending would do so a second
    // time.
    v.push_back(transparent(mesh("Particles/Additive", kAdditive, {{"_Color", rgba(1, 1, 1)}, {"_MainTex", particle}}),
                            BlendMode::Premultiplied));
    v.push_back(mesh("Hidden/Error", kError, {}));
    auto lines = mesh("Hidden/DebugLines", kVertexColor, {});
    lines.cull = CullMode::Off;
    lines.queue = kQueueOverlay;
    v.push_back(lines);

    ShaderSource sky = pass("Skybox/Procedural", kSkyVertex, kSkyProcedural);
    // pass() switched the depth test off, but the sky needs it: kSkyVertex puts every pixel on the
    // far plane, so anything already drawn nearer hides it.
    sky.depthTest = true;
    sky.queue = kQueueBackground;
    sky.defaults = {{"_SkyTint", rgba(0.32f, 0.52f, 0.82f)}, {"_HorizonColor", rgba(0.78f, 0.86f, 0.92f)},
                    {"_GroundColor", rgba(0.30f, 0.30f, 0.32f)}, {"_SunColor", rgba(1, 0.95f, 0.85f)},
                    {"_SunSize", 0.04f}, {"_Exposure", 1.0f}, {"_FogInfluence", 1.0f}};
    v.push_back(sky);
    v.push_back(pass("Hidden/Blit", Shader::fullScreenVertex(), kBlit));
    v.push_back(pass("Hidden/Invert", Shader::fullScreenVertex(), kInvert));
    v.push_back(pass("Hidden/SunShaftsBrightPass", Shader::fullScreenVertex(), kShaftsBright));
    v.push_back(pass("Hidden/SunShaftsRadialBlur", Shader::fullScreenVertex(), kShaftsBlur));
    ShaderSource composite = pass("Hidden/SunShaftsComposite", Shader::fullScreenVertex(), kShaftsComposite);
    // With the black _ShaftsTex the shaft term is 0, and both blend modes return the picture
    // unchanged.
    composite.defaults = {{"_SunColor", rgba(1, 1, 1)}, {"_Intensity", 1.15f}, {"_BlendMode", 0.0f}, {"_ShaftsTex", Texture::black()}};
    v.push_back(composite);
    ShaderSource clear = pass("Hidden/SimpleClear", Shader::fullScreenVertex(), kSimpleClear);
    clear.defaults = {{"_Color", rgba(0, 0, 0, 0)}};
    v.push_back(clear);

    ShaderSource sprite = pass("UI/Default", kSpriteVertex, kSpriteFragment);
    // Depth stays off from pass(), so overlapping sprites are layered purely by the order in which
    // they are drawn.
    sprite.blend = BlendMode::Alpha;
    sprite.queue = kQueueOverlay;
    v.push_back(sprite);
    return v;
  }();
  return all;
}

}  // namespace orca
