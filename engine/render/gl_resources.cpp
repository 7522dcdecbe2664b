// OpenGL resources for the renderer: shader programs compiled per dialect, mesh buffers,
// textures and render targets uploaded on first use and again only when their asset
// changed, GL state caching, and deletion of objects whose assets are gone.
#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/gpu_release.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace orca {

namespace {

GlRenderer* g_current = nullptr;

std::string shaderLog(GLuint s) {
  GLint n = 0;
  glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
  std::string out(static_cast<size_t>(std::max(n, 1)), '\0');
  glGetShaderInfoLog(s, n, nullptr, out.data());
  return out.c_str();
}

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

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
  if (g_current) {
    error = "a renderer already exists";
    return nullptr;
  }
  if (!SDL_GL_GetCurrentContext()) {
    error = "no GL context is current on this thread (open a Window first)";
    return nullptr;
  }
  int version = epoxy_gl_version();
  bool desktop = epoxy_is_desktop_gl();
  if (version < 30 || (desktop && version < 33)) {
    error = "the GL context is version " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
            (desktop ? "; desktop GL 3.3 is needed" : "; GLES 3.0 is needed");
    return nullptr;
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  r->dialect_ = desktop ? ShaderDialect::Desktop330 : ShaderDialect::ES300;
  r->context_ = gpu::newContextId();
  gpu::setCurrentContext(r->context_);
  g_current = r.get();
  glGenVertexArrays(1, &r->emptyVao_);
  glGenVertexArrays(1, &r->dynVao_);
  glGenBuffers(1, &r->dynVbo_);
  glGenBuffers(1, &r->dynIbo_);
  glBindVertexArray(r->dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->dynVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->dynIbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  GLint units = 16;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
  r->boundTex_.assign(static_cast<size_t>(std::min(units, 32)), 0);
  glFrontFace(GL_CW);  // our front faces wind clockwise, and stay so on screen
  glDepthFunc(GL_LEQUAL);
  r->blitMaterial_ = Material::create("Hidden/Blit", "blit");
  r->errorMaterial_ = std::make_shared<Material>(Shader::error(), "missing material");
  r->lineMaterial_ = Material::create("Sprites/Default", "default line");
  r->particleMaterial_ = Material::create("Particles/Alpha", "default particle");
  r->debugMaterial_ = Material::create("Hidden/DebugLines", "debug lines");
  r->spriteMaterial_ = Material::create("UI/Default", "sprites");
  // Every built-in shader must build; a failure here is a broken install or driver.
  for (auto& name : Shader::names()) {
    auto s = Shader::find(name);
    if (s->name.rfind("Hidden/", 0) == 0 || s->name.rfind("UI/", 0) == 0 || s->name == "Standard") {
      Program& p = r->program(*s);
      if (p.failed) {
        error = "built-in shader '" + name + "' does not build: " + p.log;
        return nullptr;
      }
    }
  }
  return r;
}

GlRenderer::~GlRenderer() {
  releaseDead();
  for (auto& [k, p] : programs_)
    if (p.id) glDeleteProgram(p.id);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &dynIbo_);
  // GPU copies still held by assets belong to this context; they read as empty from now on.
  gpu::setCurrentContext(0);
  g_current = nullptr;
}

GlRenderer* GlRenderer::current() { return g_current; }

// ---- programs -------------------------------------------------------------------------

GlRenderer::Program& GlRenderer::program(const Shader& shader) {
  auto it = programs_.find(shader.serial());
  if (it != programs_.end()) return it->second;
  Program& p = programs_[shader.serial()];
  GLuint vs = compile(GL_VERTEX_SHADER, shader.vertexSource(dialect_), p.log);
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, shader.fragmentSource(dialect_), p.log) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    p.failed = true;
    log("Shader '" + shader.name + "' does not compile; drawing its materials in the error colour. " + p.log);
    return p;
  }
  p.id = glCreateProgram();
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  glLinkProgram(p.id);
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
      {"u_FogParams", &Builtins::fogParams}, {"u_OriginTop", &Builtins::originTop}};
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei len = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof(name), &len, &size, &type, name);
    std::string n(name, static_cast<size_t>(len));
    if (auto b = n.find('['); b != std::string::npos) n.resize(b);
    GLint loc = glGetUniformLocation(p.id, n.c_str());
    bool builtin = false;
    for (auto& [bn, field] : builtins)
      if (n == bn) {
        p.builtin.*field = loc;
        builtin = true;
      }
    if (builtin) continue;
    Uniform u{n, loc, type, -1};
    if (isSampler(type) && unit + 1 < static_cast<int>(boundTex_.size())) {
      u.unit = unit++;
      glUniform1i(loc, u.unit);
    }
    p.props.push_back(u);
  }
  return p;
}

GlRenderer::Program& GlRenderer::useProgram(const Shader& shader) {
  Program* p = &program(shader);
  if (p->failed) p = &program(*Shader::error());
  if (boundProgram_ != p->id) {
    glUseProgram(p->id);
    boundProgram_ = p->id;
    boundMaterial_ = nullptr;
    if (stats_) ++stats_->shaderChanges;
  }
  if (p->frameStamp != frame_.stamp) setFrameUniforms(*p);
  return *p;
}

std::vector<std::string> GlRenderer::compileAll() {
  std::vector<std::string> failures;
  for (auto& name : Shader::names()) {
    auto s = Shader::find(name);
    programs_.erase(s->serial());
    Program& p = program(*s);
    if (p.failed) failures.push_back(name + ": " + p.log);
  }
  return failures;
}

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
  const bool same = p.material == &m && p.materialVersion == m.version() && p.globalsVersion == globals &&
                    mainTexOverride == 0;
  if (same) {
    for (auto& [unit, tex] : p.textures) bindTexture(unit, tex);
    return;
  }
  if (stats_) ++stats_->materialChanges;
  p.material = mainTexOverride ? nullptr : &m;
  p.materialVersion = m.version();
  p.globalsVersion = globals;
  p.textures.clear();
  const auto& props = m.properties();
  for (const Uniform& u : p.props) {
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
      case GL_INT: case GL_BOOL: glUniform1i(u.location, static_cast<int>(vec.x)); break;
      case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, 1, GL_FALSE, &mat[0][0]); break;
      default: break;
    }
  }
}

void GlRenderer::applyState(const ShaderSource& s) {
  int blend = static_cast<int>(s.blend);
  if (state_.blend != blend) {
    state_.blend = blend;
    if (s.blend == BlendMode::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      switch (s.blend) {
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

void GlRenderer::bindTexture(int unit, GLuint tex) {
  if (unit < 0 || unit >= static_cast<int>(boundTex_.size()) || boundTex_[unit] == tex) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, tex);
  boundTex_[unit] = tex;
}

// ---- textures and targets ---------------------------------------------------------------

namespace {

GLint filterMin(FilterMode f) {
  switch (f) {
    case FilterMode::Point: return GL_NEAREST;
    case FilterMode::Trilinear: return GL_LINEAR_MIPMAP_LINEAR;
    default: return GL_LINEAR;
  }
}

GLint wrapOf(WrapMode w) {
  switch (w) {
    case WrapMode::Repeat: return GL_REPEAT;
    case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
    default: return GL_CLAMP_TO_EDGE;
  }
}

uint32_t samplerKey(const Texture& t) {
  return 1u + static_cast<uint32_t>(t.filter) * 4u + static_cast<uint32_t>(t.wrap);
}

// A slot filled in another (now gone) context holds nothing usable here.
void forgetStale(GpuSlot& s, uint32_t context) {
  if (s.context == context) return;
  for (auto& id : s.ids) id = 0;
  s.context = 0;
  s.version = ~0ull;
  s.extra = 0;
}

}  // namespace

GLuint GlRenderer::textureId(const Texture& t) {
  GpuSlot& s = t.gpu();
  forgetStale(s, context_);
  if (t.isRenderTexture()) {
    framebuffer(const_cast<RenderTexture&>(static_cast<const RenderTexture&>(t)));
    return s.ids[0];
  }
  if (s.version != t.version() || s.ids[0] == 0) uploadTexture(t);
  if (s.extra != samplerKey(t)) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.ids[0]);
    boundTex_[0] = s.ids[0];
    if (t.filter == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterMin(t.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapOf(t.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapOf(t.wrap));
    s.extra = samplerKey(t);
  }
  return s.ids[0];
}

void GlRenderer::uploadTexture(const Texture& t) {
  GpuSlot& s = t.gpu();
  if (s.ids[0] == 0) {
    glGenTextures(1, &s.ids[0]);
    s.context = context_;
    s.kind = gpu::kTexture;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.ids[0]);
  boundTex_[0] = s.ids[0];
  // Our pixel rows run top to bottom; GL's run bottom to top.
  const int bpp = t.bytesPerPixel(), w = t.width(), h = t.height();
  std::vector<uint8_t> flipped(t.pixels().size());
  for (int y = 0; y < h; ++y)
    std::memcpy(&flipped[static_cast<size_t>(h - 1 - y) * w * bpp], &t.pixels()[static_cast<size_t>(y) * w * bpp],
                static_cast<size_t>(w) * bpp);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t.format() == TextureFormat::Alpha8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  }
  s.version = t.version();
  s.extra = 0;  // sampler state and mipmaps are set again
  if (stats_) ++stats_->textureUploads;
}

GLuint GlRenderer::framebuffer(RenderTexture& rt) {
  GpuSlot& s = rt.gpu();
  forgetStale(s, context_);
  if (s.version == rt.version() && s.ids[1]) return s.ids[1];
  GLint previous = 0;  // (re)making a target must not change where drawing goes
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!s.ids[0]) {
    glGenTextures(1, &s.ids[0]);
    glGenFramebuffers(1, &s.ids[1]);
    if (rt.hasDepth()) glGenRenderbuffers(1, &s.ids[2]);
    s.context = context_;
    s.kind = gpu::kRenderTexture;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.ids[0]);
  boundTex_[0] = s.ids[0];
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, rt.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, rt.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, s.ids[1]);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.ids[0], 0);
  if (s.ids[2]) {
    glBindRenderbuffer(GL_RENDERBUFFER, s.ids[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.width(), rt.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.ids[2]);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log("RenderTexture '" + rt.name + "' (" + std::to_string(rt.width()) + "x" + std::to_string(rt.height()) +
        ") cannot be drawn into on this GPU");
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  s.version = rt.version();
  s.extra = samplerKey(rt);
  return s.ids[1];
}

void GlRenderer::bindTarget(RenderTexture* rt) {
  if (rt) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer(*rt));
    glViewport(0, 0, rt->width(), rt->height());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenW_, screenH_);
  }
}

// ---- meshes -----------------------------------------------------------------------------

bool GlRenderer::bindMesh(const Mesh& m) {
  GpuSlot& s = m.gpu();
  forgetStale(s, context_);
  if (s.version != m.version()) {
    std::string problem = m.validate();
    if (!problem.empty()) {
      if (!warned_["mesh/" + std::to_string(reinterpret_cast<uintptr_t>(&m)) + "/" + std::to_string(m.version())]++)
        log("Mesh '" + m.name + "' cannot be drawn: " + problem);
      return false;
    }
    if (!s.ids[0]) {
      glGenVertexArrays(1, &s.ids[0]);
      glGenBuffers(2, &s.ids[1]);
      s.context = context_;
      s.kind = gpu::kMesh;
    }
    std::vector<Vertex> v(m.vertexCount());
    for (size_t i = 0; i < v.size(); ++i) {
      v[i].position = m.positions()[i];
      v[i].normal = i < m.normals().size() ? m.normals()[i] : vec3(0, 1, 0);
      v[i].color = i < m.colors().size() ? m.colors()[i] : Color{};
      v[i].uv = i < m.uvs().size() ? m.uvs()[i] : vec2(0);
    }
    glBindVertexArray(s.ids[0]);
    boundVao_ = s.ids[0];
    glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ids[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(uint32_t)),
                 m.indices().data(), GL_STATIC_DRAW);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    s.version = m.version();
    if (stats_) ++stats_->meshUploads;
    return true;
  }
  if (boundVao_ != s.ids[0]) {
    glBindVertexArray(s.ids[0]);
    boundVao_ = s.ids[0];
  }
  return true;
}

void GlRenderer::releaseDead() {
  auto& q = gpu::releaseQueue();
  for (auto& r : q) {
    if (r.context != context_) continue;
    switch (r.kind) {
      case gpu::kMesh:
      case gpu::kDynamic:
        if (r.ids[0] == boundVao_) boundVao_ = 0;
        glDeleteVertexArrays(1, &r.ids[0]);
        glDeleteBuffers(2, &r.ids[1]);
        break;
      case gpu::kTexture:
      case gpu::kRenderTexture:
        for (auto& b : boundTex_)
          if (b == r.ids[0]) b = 0;
        glDeleteTextures(1, &r.ids[0]);
        if (r.ids[1]) glDeleteFramebuffers(1, &r.ids[1]);
        if (r.ids[2]) glDeleteRenderbuffers(1, &r.ids[2]);
        break;
      default: break;
    }
  }
  q.clear();
}

// ---- reading back -----------------------------------------------------------------------

namespace {
Image readBound(int w, int h, bool opaque) {
  Image img;
  img.width = w;
  img.height = h;
  std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  img.rgba.resize(raw.size());
  for (int y = 0; y < h; ++y)
    std::memcpy(&img.rgba[static_cast<size_t>(y) * w * 4], &raw[static_cast<size_t>(h - 1 - y) * w * 4],
                static_cast<size_t>(w) * 4);
  if (opaque)
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}
}  // namespace

Image GlRenderer::readScreen() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return readBound(screenW_, screenH_, true);
}

Image GlRenderer::readPixels(const RenderTexture& rt) const {
  auto* self = const_cast<GlRenderer*>(this);
  glBindFramebuffer(GL_FRAMEBUFFER, self->framebuffer(const_cast<RenderTexture&>(rt)));
  Image img = readBound(rt.width(), rt.height(), false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return img;
}

}  // namespace orca
