// OpenGL shader programs for the renderer: compiled per dialect on first use, uniforms found
// by name (built-in ones, material properties, samplers on fixed units), material values and
// global properties applied only when they changed, and cached blend, cull and depth state.
#include "engine/core/log.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace orca {

namespace {

// The reported length counts the terminating zero and may be 0, so the buffer holds at least one
// character; returning through c_str() cuts the text at the terminator.
std::string shaderLog(GLuint s) {
  GLint n = 0;
  glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
  std::string out(static_cast<size_t>(std::max(n, 1)), '\0');
  glGetShaderInfoLog(s, n, nullptr, out.data());
  return out.c_str();
}

// Returns 0 on failure, with the shader object already deleted and the reason appended to `log`.
// On success the caller owns the shader object.
GLuint compile(GLenum stage, const std::string& src, std::string& log) {
  GLuint s = glCreateShader(stage);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log += (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + shaderLog(s);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

bool isSampler(GLenum t) { return t == GL_SAMPLER_2D; }

}  // namespace

// ---- programs -------------------------------------------------------------------------

GlRenderer::Program& GlRenderer::program(const Shader& shader, bool instanced) {
  // The top bit keeps the instanced variant apart from the plain one, so serials must stay below
  // 2^63.
  const uint64_t key = instanced ? shader.serial() | (1ull << 63) : shader.serial();
  auto it = programs_.find(key);
  if (it != programs_.end()) return it->second;
  // The entry is stored before compiling and kept on failure, so a broken shader is compiled and
  // logged once, not at each draw.
  Program& p = programs_[key];
  GLuint vs = compile(GL_VERTEX_SHADER, shader.vertexSource(dialect_, instanced), p.log);
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, shader.fragmentSource(dialect_), p.log) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    p.failed = true;
    log("Shader '" + shader.name + (instanced ? "' (instanced)" : "'") +
        " does not compile; drawing its materials in the error colour. " + p.log);
    return p;
  }
  p.id = glCreateProgram();
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  glLinkProgram(p.id);
  // Once attached, the shader objects live as long as the program needs them, so they can be
  // released here whether or not the link succeeded.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint n = 0;
    glGetProgramiv(p.id, GL_INFO_LOG_LENGTH, &n);
    std::string msg(static_cast<size_t>(std::max(n, 1)), '\0');
    glGetProgramInfoLog(p.id, n, nullptr, msg.data());
    p.log = msg.c_str();
    glDeleteProgram(p.id);
    p.id = 0;
    p.failed = true;
    log("Shader '" + shader.name + "' does not link; drawing its materials in the error colour. " + p.log);
    return p;
  }
  GLint count = 0;
  glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i below writes to the current program, so this one must be in use first;
  // boundProgram_ is updated to match.
  glUseProgram(p.id);
  boundProgram_ = p.id;
  int unit = 0;
  const std::pair<const char*, GLint Builtins::*> builtins[] = {
      {"u_Model", &Builtins::model},         {"u_View", &Builtins::view},
      {"u_Proj", &Builtins::proj},           {"u_ViewProj", &Builtins::viewProj},
      {"u_InvViewProj", &Builtins::invViewProj}, {"u_CameraPos", &Builtins::cameraPos},
      {"u_Time", &Builtins::time},           {"u_ScreenParams", &Builtins::screen},
      {"u_LightDir", &Builtins::lightDir},   {"u_LightColor", &Builtins::lightColor},
      {"u_Ambient", &Builtins::ambient},     {"u_FogColor", &Builtins::fogColor},
      {"u_FogParams", &Builtins::fogParams}, {"u_OriginTop", &Builtins::originTop},
      {"u_LocalLightPos", &Builtins::localPos}, {"u_LocalLightColor", &Builtins::localColor},
      {"u_LocalLightSpot", &Builtins::localSpot}};
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei len = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof(name), &len, &size, &type, name);
    std::string n(name, static_cast<size_t>(len));
    // Arrays are reported as "u_LocalLightPos[0]"; cutting at the bracket lets them match the
    // table of built-in names.
    if (auto b = n.find('['); b != std::string::npos) n.resize(b);
    GLint loc = glGetUniformLocation(p.id, n.c_str());
    bool builtin = false;
    for (auto& [bn, field] : builtins)
      if (n == bn) {
        p.builtin.*field = loc;
        builtin = true;
      }
    // Built-ins stay out of `props`, so applyMaterial() does not overwrite them.
    if (builtin) continue;
    Uniform u{n, loc, type, -1};
    // Samplers get units in the order they are found, and the last unit of boundTex_ is not handed
    // out. A sampler that finds no unit keeps -1.
    if (isSampler(type) && unit + 1 < static_cast<int>(boundTex_.size())) {
      u.unit = unit++;
      glUniform1i(loc, u.unit);
    }
    p.props.push_back(u);
  }
  return p;
}

GlRenderer::Program& GlRenderer::useProgram(const Shader& shader, bool instanced) {
  // Draws in a row mostly use one shader: skip the look-up for a repeat.
  const uint64_t key = instanced ? shader.serial() | (1ull << 63) : shader.serial();
  Program* p = lastProgram_;
  if (!p || lastProgramKey_ != key) {
    // When the shader has failed, the error program is remembered under the failed shader's key,
    // so repeated draws take the short path to it as well.
    p = &program(shader, instanced);
    if (p->failed) p = &program(*Shader::error());
    lastProgramKey_ = key;
    lastProgram_ = p;
  }
  if (boundProgram_ != p->id) {
    glUseProgram(p->id);
    boundProgram_ = p->id;
    // Material values live in each program, so after a switch the next draw has to apply its
    // material again, even if it is the same one.
    boundMaterial_ = nullptr;
    if (stats_) ++stats_->shaderChanges;
  }
  // Frame values reach a program only when it is first used under a new stamp. This must follow
  // glUseProgram, since the uniform calls act on the current program.
  if (p->frameStamp != frame_.stamp) setFrameUniforms(*p);
  return *p;
}

std::vector<std::string> GlRenderer::compileAll() {
  std::vector<std::string> failures;
  // The erasures below would leave this pointer dangling.
  lastProgram_ = nullptr;
  for (auto& name : Shader::names()) {
    auto s = Shader::find(name);
    // program() returns a cached entry if there is one, so it is erased to force a fresh compile.
    programs_.erase(s->serial());
    Program& p = program(*s);
    if (p.failed) failures.push_back(name + ": " + p.log);
    if (!s->instanceable()) continue;
    programs_.erase(s->serial() | (1ull << 63));
    Program& q = program(*s, true);
    if (q.failed) failures.push_back(name + " (instanced): " + q.log);
  }
  return failures;
}

// Expects `p` to be the program in use. Locations below 0 belong to uniforms the shader doesn't
// have, and those are skipped.
void GlRenderer::setFrameUniforms(Program& p) {
  p.frameStamp = frame_.stamp;
  const Builtins& b = p.builtin;
  auto m4 = [](GLint l, const mat4& m) {
    if (l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &m[0][0]);
  };
  auto v4 = [](GLint l, const vec4& v) {
    if (l >= 0) glUniform4fv(l, 1, &v[0]);
  };
  m4(b.view, frame_.view);
  m4(b.proj, frame_.proj);
  m4(b.viewProj, frame_.viewProj);
  m4(b.invViewProj, frame_.invViewProj);
  if (b.cameraPos >= 0) glUniform3fv(b.cameraPos, 1, &frame_.cameraPos[0]);
  if (b.lightDir >= 0) glUniform3fv(b.lightDir, 1, &frame_.lightDir[0]);
  v4(b.time, frame_.time);
  v4(b.screen, frame_.screen);
  v4(b.lightColor, frame_.lightColor);
  v4(b.ambient, frame_.ambient);
  v4(b.fogColor, frame_.fogColor);
  v4(b.fogParams, frame_.fogParams);
}

// ---- materials ------------------------------------------------------------------------

void GlRenderer::applyMaterial(Program& p, const Material& m, GLuint mainTexOverride) {
  const uint64_t globals = Shader::globalsVersion();
  // The uniforms can be kept if this program last took the same material at the same version, with
  // unchanged globals and no texture override.
  const bool same = p.material == &m && p.materialVersion == m.version() && p.globalsVersion == globals &&
                    mainTexOverride == 0;
  if (same) {
    // Texture units are shared between programs, so another draw may have rebound them even though
    // this program's uniforms still hold.
    for (auto& [unit, tex] : p.textures) bindTexture(unit, tex);
    return;
  }
  if (stats_) ++stats_->materialChanges;
  // An overridden texture is not part of the material, so null is recorded here to make the next
  // ordinary draw upload everything again.
  p.material = mainTexOverride ? nullptr : &m;
  p.materialVersion = m.version();
  p.globalsVersion = globals;
  p.textures.clear();
  const auto& props = m.properties();
  for (const Uniform& u : p.props) {
    // The material's own property wins over a global of the same name; with neither, numbers are
    // set to zero and samplers get the white texture.
    const ShaderValue* v = nullptr;
    if (auto it = props.find(u.name); it != props.end()) v = &it->second;
    else v = Shader::global(u.name);
    if (u.unit >= 0) {
      GLuint tex = 0;
      if (mainTexOverride && u.name == "_MainTex") tex = mainTexOverride;
      else if (v && std::holds_alternative<std::shared_ptr<Texture>>(*v) && std::get<std::shared_ptr<Texture>>(*v))
        tex = textureId(*std::get<std::shared_ptr<Texture>>(*v));
      else tex = textureId(*Texture::white());
      bindTexture(u.unit, tex);
      p.textures.emplace_back(u.unit, tex);
      continue;
    }
    // A float fills all four components, so 0.5 read by a vec4 uniform becomes (0.5, 0.5, 0.5,
    // 0.5). A texture found here leaves zeros and is logged once per material and property.
    vec4 vec{0};
    mat4 mat{0};
    if (v) {
      if (auto f = std::get_if<float>(v)) vec = vec4(*f);
      else if (auto q = std::get_if<vec4>(v)) vec = *q;
      else if (auto mm = std::get_if<mat4>(v)) mat = *mm;
      else if (!warned_[m.name + "/" + u.name]++) {
        log("Material '" + m.name + "': property '" + u.name + "' holds a texture but shader '" + m.shader()->name +
            "' reads a number there");
      }
    }
    switch (u.type) {
      case GL_FLOAT: glUniform1f(u.location, vec.x); break;
      case GL_FLOAT_VEC2: glUniform2f(u.location, vec.x, vec.y); break;
      case GL_FLOAT_VEC3: glUniform3f(u.location, vec.x, vec.y, vec.z); break;
      case GL_FLOAT_VEC4: glUniform4fv(u.location, 1, &vec[0]); break;
      // Numbers are held as floats, so integer uniforms drop the fraction: 2.9 becomes 2.
      case GL_INT: case GL_BOOL: glUniform1i(u.location, static_cast<int>(vec.x)); break;
      case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, 1, GL_FALSE, &mat[0][0]); break;
      default: break;
    }
  }
}

// state_ mirrors the GL state so that only differences cause calls. Code that sets blending,
// culling or depth directly must update state_ too, as clear() does for the depth mask, or a
// needed change would be skipped here.
void GlRenderer::applyState(const ShaderSource& s) {
  int blend = static_cast<int>(s.blend);
  if (state_.blend != blend) {
    state_.blend = blend;
    if (s.blend == BlendMode::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      switch (s.blend) {
        // Alpha has its own factors so that coverage builds up in the target: 0.5 drawn over 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
        case BlendMode::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        default: break;
      }
    }
  }
  int cull = static_cast<int>(s.cull);
  if (state_.cull != cull) {
    state_.cull = cull;
    if (s.cull == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }
  if (state_.depthTest != s.depthTest) {
    state_.depthTest = s.depthTest;
    if (s.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
  }
  if (state_.depthWrite != s.depthWrite) {
    state_.depthWrite = s.depthWrite;
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  }
}

// Units out of range, such as the -1 of a sampler without one, are ignored. boundTex_ has to
// reflect what is really bound, since a texture already recorded there is not bound again.
void GlRenderer::bindTexture(int unit, GLuint tex) {
  if (unit < 0 || unit >= static_cast<int>(boundTex_.size()) || boundTex_[unit] == tex) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, tex);
  boundTex_[unit] = tex;
}

}  // namespace orca
