/*
 * Keeps the shaders by name, assembles their final GLSL text and holds the global properties. The
 * shader table fills itself with the built-in sources on first access, and later additions go into
 * the same table. A shader's text is put together on request from a version header, the shared
 * declarations and its own source, in an order GLSL depends on. Global setters funnel through one
 * function that advances a version counter, which lets a reader of globalsVersion() notice changes
 * without comparing values.
 */
#include "engine/render/shader.hpp"

#include <atomic>
#include <map>

#include "engine/render/builtin_shaders.hpp"

namespace orca {

namespace {

using Table = std::map<std::string, std::shared_ptr<Shader>, std::less<>>;

// Built inside a function-local static, so the built-ins are there before the first lookup
// whatever order other statics start in. The transparent std::less<> lets find take a string_view
// without making a string.
Table& table() {
  static Table t = [] {
    Table out;
    for (auto& src : builtinShaders()) {
      std::string n = src.name;
      out[n] = std::make_shared<Shader>(src);
    }
    return out;
  }();
  return t;
}

std::map<std::string, ShaderValue, std::less<>>& globals() {
  static std::map<std::string, ShaderValue, std::less<>> g;
  return g;
}
uint64_t g_globalsVersion = 1;
uint64_t g_serial = 0;

// The version rises even when the new value equals the old one. A name may change type between
// calls, since the whole variant is replaced.
void setGlobal(std::string_view name, ShaderValue v) {
  auto it = globals().find(name);
  if (it == globals().end()) globals().emplace(std::string(name), std::move(v));
  else it->second = std::move(v);
  ++g_globalsVersion;
}

// Goes into both stages, ahead of the shader's own source. Fog example: linear mode from 0 to 300
// gives 0.5 at distance 150, while squared exponential with density 0.01 gives 1 - exp(-1), about
// 0.63, at distance 100. When the end is not beyond the start, linear fog becomes a hard step at
// the end distance, which avoids dividing by zero. The spot test at -1.5 works because a real
// cosine never falls below -1.
const char* kCommon = R"(
#ifndef ORCA_INSTANCED
uniform mat4 u_Model;
#endif
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform mat4 u_ViewProj;
uniform mat4 u_InvViewProj;
uniform vec3 u_CameraPos;
uniform vec4 u_Time;
uniform vec4 u_ScreenParams;
uniform vec3 u_LightDir;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
uniform vec4 u_FogColor;
uniform vec4 u_FogParams;

// Written without branches: software renderers run every side of a branch for every pixel.
float fogAmount(float d) {
  float mode = u_FogParams.x;
  float range = u_FogParams.w - u_FogParams.z;
  float linear = range > 0.0 ? clamp((d - u_FogParams.z) / range, 0.0, 1.0) : step(u_FogParams.w, d);
  float x = u_FogParams.y * d;
  float curve = 1.0 - exp(-(mode > 2.5 ? x * x : x));
  return mode < 0.5 ? 0.0 : (mode < 1.5 ? linear : curve);
}
vec4 applyFog(vec4 color, float viewDistance) {
  return vec4(mix(color.rgb, u_FogColor.rgb, fogAmount(viewDistance)), color.a);
}

// Point and spot lights reaching this draw.
uniform vec4 u_LocalLightPos[4];    // xyz position, w range
uniform vec4 u_LocalLightColor[4];  // rgb colour times intensity
uniform vec4 u_LocalLightSpot[4];   // xyz direction of a spot, w cosine of half its cone (-2: a point light)
uniform int u_LocalLightCount;      // the slots in use, from the first
vec3 localLights(vec3 worldPos, vec3 normal) {
  vec3 sum = vec3(0.0);
  // Bounded by the count rather than skipping empty slots: a software renderer runs a skipped
  // slot's work anyway, and most draws have no local light at all.
  for (int i = 0; i < u_LocalLightCount; ++i) {
    float range = u_LocalLightPos[i].w;
    vec3 d = u_LocalLightPos[i].xyz - worldPos;
    float dist = length(d);
    vec3 l = d / max(dist, 1.0e-4);
    float fade = clamp(1.0 - dist / range, 0.0, 1.0);
    fade *= fade;
    float cosHalf = u_LocalLightSpot[i].w;
    if (cosHalf > -1.5) {
      float c = dot(-l, u_LocalLightSpot[i].xyz);
      fade *= smoothstep(cosHalf, mix(cosHalf, 1.0, 0.25), c);
    }
    sum += u_LocalLightColor[i].rgb * fade * max(dot(normal, l), 0.0);
  }
  return sum;
}
)";

// A mat4 attribute occupies four locations, so the instance matrix takes 4 to 7. The define must
// follow kCommon, and lets one vertex body that says u_Model serve both ways of drawing.
const char* kVertexInputs = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
#ifdef ORCA_INSTANCED
layout(location = 4) in mat4 a_InstanceModel;
#define u_Model a_InstanceModel
#endif
)";

// The version line has to be the first thing in the text. GLSL ES gives fragment shaders no
// default float precision, so it is declared here for them.
std::string header(ShaderDialect d) {
  if (d == ShaderDialect::ES300) return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
  return "#version 330 core\n";
}

}  // namespace

// The counter is raised before use, so serials start at 1. The name is copied from source_,
// because the parameter has already been moved from.
Shader::Shader(ShaderSource source) : source_(std::move(source)), serial_(++g_serial) { name = source_.name; }

// ORCA_INSTANCED has to be defined before kCommon and kVertexInputs, which both test it. The line
// directive restarts numbering, so compiler messages point into the shader's own source rather
// than the assembled text.
std::string Shader::vertexSource(ShaderDialect d, bool instanced) const {
  return header(d) + (instanced ? "#define ORCA_INSTANCED 1\n" : "") + kCommon + kVertexInputs + "#line 1\n" +
         source_.vertex;
}

// Decided by a text search of the vertex source, not by compiling it.
bool Shader::instanceable() const { return source_.vertex.find("u_Model") != std::string::npos; }

// fragColor is declared here, so a fragment source writes to it without declaring it again.
std::string Shader::fragmentSource(ShaderDialect d) const {
  return header(d) + kCommon + "out vec4 fragColor;\n#line 1\n" + source_.fragment;
}

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : it->second;
}

// Replacing a name swaps the table entry only: holders of the old shader keep it, and the new one
// has a new serial.
std::shared_ptr<Shader> Shader::add(ShaderSource source) {
  auto s = std::make_shared<Shader>(std::move(source));
  table()[s->name] = s;
  return s;
}

void Shader::remove(std::string_view name) {
  // A built-in name is refused even if add has put another shader under it, so such a replacement
  // stays until the next add.
  for (auto& src : builtinShaders())
    if (src.name == name) return;
  if (auto it = table().find(name); it != table().end()) table().erase(it);
}

std::vector<std::string> Shader::names() {
  std::vector<std::string> out;
  for (auto& [n, s] : table()) out.push_back(n);
  return out;
}

const std::shared_ptr<Shader>& Shader::error() {
  // Looked up once, so a later add under this name does not change what is returned here.
  static std::shared_ptr<Shader> e = find("Hidden/Error");
  return e;
}

// Needs no vertex attributes: vertex IDs 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which land at
// (-1,-1), (3,-1) and (-1,3). The triangle overshoots the screen, and the part left after clipping
// has v_UV from 0 to 1.
const std::string& Shader::fullScreenVertex() {
  static const std::string v = R"(
out vec2 v_UV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_UV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
  return v;
}

void Shader::setGlobalFloat(std::string_view n, float v) { setGlobal(n, v); }
void Shader::setGlobalVector(std::string_view n, vec4 v) { setGlobal(n, v); }
void Shader::setGlobalColor(std::string_view n, Color c) { setGlobal(n, vec4(c.r, c.g, c.b, c.a)); }
void Shader::setGlobalMatrix(std::string_view n, const mat4& m) { setGlobal(n, m); }
void Shader::setGlobalTexture(std::string_view n, std::shared_ptr<Texture> t) { setGlobal(n, std::move(t)); }

// The pointer leads into the map itself. Setting other globals leaves it valid, but clearGlobals
// does not.
const ShaderValue* Shader::global(std::string_view n) {
  auto it = globals().find(n);
  return it == globals().end() ? nullptr : &it->second;
}

// A global of another type counts as absent and gives 0; nothing is converted.
float Shader::getGlobalFloat(std::string_view n) {
  const ShaderValue* v = global(n);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : 0.0f;
}

// Falls back to the identity matrix when the name is absent or holds another type.
mat4 Shader::getGlobalMatrix(std::string_view n) {
  const ShaderValue* v = global(n);
  return v && std::holds_alternative<mat4>(*v) ? std::get<mat4>(*v) : mat4(1);
}

void Shader::clearGlobals() {
  globals().clear();
  ++g_globalsVersion;
}

uint64_t Shader::globalsVersion() { return g_globalsVersion; }

}  // namespace orca
