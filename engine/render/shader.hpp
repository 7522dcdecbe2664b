// Shaders: GLSL written once, compiled as GLSL 330 core on desktop and GLSL ES 300 on phones
// (the version line and precision are prepended), with their blend and depth state.
// Shaders are found by name; the engine ships the built-in ones and code can add more.
//
// What every shader may declare and the renderer fills in:
//   vertex inputs:  layout(location = 0) in vec3 a_Position; 1 a_Normal; 2 a_Color; 3 a_UV
//   uniforms:       mat4 u_Model, u_View, u_Proj, u_ViewProj, u_InvViewProj;
//                   vec3 u_CameraPos; vec4 u_Time (t/20, t, 2t, 3t, game time);
//                   vec4 u_ScreenParams (width, height, 1/width, 1/height);
//                   vec3 u_LightDir (towards the light), vec4 u_LightColor, vec4 u_Ambient;
//                   vec4 u_FogColor, vec4 u_FogParams (mode 0 off/1 linear/2 exp/3 exp², density,
//                   start, end); sampler2D _MainTex for full-screen passes;
//                   u_LocalLightPos/Color/Spot[4], the point and spot lights of this draw.
// Every shader also sees `vec4 applyFog(vec4 color, float viewDistance)` and
// `vec3 localLights(vec3 worldPos, vec3 normal)` (the diffuse light of those lights).
// Mesh shaders may be drawn instanced: the renderer then compiles the vertex stage with
// ORCA_INSTANCED defined and u_Model read per instance.
// Material properties and global properties are plain uniforms of the same name.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"

namespace orca {

class Texture;

using ShaderValue = std::variant<float, vec4, mat4, std::shared_ptr<Texture>>;

enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2, Premultiplied = 3, Multiply = 4, Screen = 5 };
enum class CullMode { Back = 0, Front = 1, Off = 2 };
enum class ShaderDialect { Desktop330, ES300 };

// Render queues: opaque draws first (sorted by material), then transparent back to front.
constexpr int kQueueBackground = 1000;
constexpr int kQueueGeometry = 2000;
constexpr int kQueueTransparent = 3000;
constexpr int kQueueOverlay = 4000;

struct ShaderSource {
  std::string name;
  std::string vertex;    // GLSL without a version line
  std::string fragment;  // GLSL without a version line; writes `out vec4 fragColor`
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthWrite = true;
  bool depthTest = true;
  int queue = kQueueGeometry;
  std::map<std::string, ShaderValue, std::less<>> defaults;  // property values a new material starts with
};

class Shader : public Asset {
 public:
  static constexpr const char* kKind = "shader";
  const char* kind() const override { return kKind; }

  explicit Shader(ShaderSource source);
  const ShaderSource& source() const { return source_; }
  // Unique for each shader made in this run (the backend keys its programs by it).
  uint64_t serial() const { return serial_; }
  // The full text handed to the compiler for one dialect.
  // `instanced`: the model matrix comes per instance from attribute 4 instead of u_Model.
  std::string vertexSource(ShaderDialect d, bool instanced = false) const;
  // True when the vertex stage places geometry with u_Model, so instances can be drawn.
  bool instanceable() const;
  std::string fragmentSource(ShaderDialect d) const;

  // The shader of that name, built-in or added; null when there is none.
  static std::shared_ptr<Shader> find(std::string_view name);
  // Adds (or replaces) a shader by its name and returns it.
  static std::shared_ptr<Shader> add(ShaderSource source);
  static std::vector<std::string> names();
  // Forgets an added shader (built-in ones stay); materials holding it keep drawing with it.
  static void remove(std::string_view name);
  // The magenta shader drawn for a material whose shader is missing or fails to compile.
  static const std::shared_ptr<Shader>& error();
  // A vertex stage for full-screen passes: a screen-covering triangle with `out vec2 v_UV`
  // running 0..1 from the bottom-left. Pass shaders pair it with their own fragment stage.
  static const std::string& fullScreenVertex();

  // Global properties, visible to every shader that declares a uniform of that name
  // (a material's own value of the same name wins).
  static void setGlobalFloat(std::string_view name, float v);
  static void setGlobalVector(std::string_view name, vec4 v);
  static void setGlobalColor(std::string_view name, Color c);
  static void setGlobalMatrix(std::string_view name, const mat4& m);
  static void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> t);
  static const ShaderValue* global(std::string_view name);
  static float getGlobalFloat(std::string_view name);
  static mat4 getGlobalMatrix(std::string_view name);
  static void clearGlobals();
  // Bumped on every global change (the renderer re-applies globals only then).
  static uint64_t globalsVersion();

 private:
  ShaderSource source_;
  uint64_t serial_ = 0;
};

// The vertex stage of the built-in meshes: it hands the world position, normal, colour and UV to
// the fragment stage. `displace`, if given, is GLSL that may move `vec4 world` before it is
// projected; `declarations` holds the uniforms it reads.
std::string meshVertexShader(std::string_view declarations = {}, std::string_view displace = {});
// What a fragment stage after meshVertexShader reads: v_WorldPos, v_Normal, v_Color, v_UV.
std::string_view meshFragmentInputs();

}  // namespace orca
