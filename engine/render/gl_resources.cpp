// OpenGL resources for the renderer: the context's set-up, mesh buffers, textures and render
// targets uploaded on first use and again only when their asset changed, and deletion of
// objects whose assets are gone.
#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/gpu_release.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_chunks.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace orca {

namespace {
// Set by create() and reset by the destructor, which limits the program to one renderer at a time.
GlRenderer* g_current = nullptr;
}  // namespace

// Needs a GL context current on the calling thread. On failure it returns null with the reason in
// error; once the renderer object exists, a failed return destroys it, and the destructor frees
// its GL objects and clears g_current, so create() can be tried again.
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
  // epoxy gives the version as major * 10 + minor, so 33 is 3.3. A desktop context at 32 fails the
  // second test, while GLES at 30 passes both.
  if (version < 30 || (desktop && version < 33)) {
    error = "the GL context is version " + std::to_string(version / 10) + "." + std::to_string(version % 10) +
            (desktop ? "; desktop GL 3.3 is needed" : "; GLES 3.0 is needed");
    return nullptr;
  }
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  r->dialect_ = desktop ? ShaderDialect::Desktop330 : ShaderDialect::ES300;
  if (const GLubyte* name = glGetString(GL_RENDERER)) r->rendererName_ = reinterpret_cast<const char*>(name);
  // Every GpuSlot filled from now on carries this id, which is how forgetStale() and releaseDead()
  // tell this context's objects from those of an earlier one.
  r->context_ = gpu::newContextId();
  gpu::setCurrentContext(r->context_);
  g_current = r.get();
  glGenVertexArrays(1, &r->emptyVao_);
  glGenVertexArrays(1, &r->dynVao_);
  glGenBuffers(1, &r->dynVbo_);
  glGenBuffers(1, &r->dynIbo_);
  glGenBuffers(1, &r->instanceVbo_);
  // The vertex array records the index buffer bound while it is current. drawDynamic() relies on
  // that, as it never binds dynIbo_ itself.
  glBindVertexArray(r->dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->dynVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->dynIbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  // Each pointer call captures the vertex buffer bound at that moment, so dynVbo_ has to be bound
  // first. Locations 0 to 3 are position, normal, colour and uv; bindMesh() sets up the same
  // layout, so a change to MeshVertex must reach both.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  GLint units = 16;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
  // One entry per texture unit, 32 at most. The 16 set above stands if the query fails and leaves
  // the variable alone.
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
    // rfind with position 0 matches only at the start, so this is a prefix test: "Hidden/Blit" is
    // built here and "Sprites/Default" is not.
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

// The context must still be current, since objects are deleted through it. The release queue is
// emptied first, while context_ still matches its entries.
GlRenderer::~GlRenderer() {
  releaseDead();
  for (auto& [k, p] : programs_)
    if (p.id) glDeleteProgram(p.id);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &dynVao_);
  glDeleteBuffers(1, &dynVbo_);
  glDeleteBuffers(1, &dynIbo_);
  glDeleteBuffers(1, &instanceVbo_);
  // GPU copies still held by assets belong to this context; they read as empty from now on.
  gpu::setCurrentContext(0);
  g_current = nullptr;
}

GlRenderer* GlRenderer::current() { return g_current; }

// ---- textures and targets ---------------------------------------------------------------

namespace {

// Trilinear is the one mode that reads mipmaps, so textureId() generates them for it alone.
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

// Packs filter and wrap into one number: filter 2 with wrap 1 gives 1 + 8 + 1 = 10. The leading 1
// keeps every key above 0, the value that a slot uses for "sampler state not set".
uint32_t samplerKey(const Texture& t) {
  return 1u + static_cast<uint32_t>(t.filter) * 4u + static_cast<uint32_t>(t.wrap);
}

// A slot filled in another (now gone) context holds nothing usable here.
void forgetStale(GpuSlot& s, uint32_t context) {
  // The old names are dropped without a glDelete call, because in this context the same numbers
  // may belong to other objects. The version of all ones and the zero ids make the next use create
  // and upload again.
  if (s.context == context) return;
  for (auto& id : s.ids) id = 0;
  s.context = 0;
  s.version = ~0ull;
  s.extra = 0;
}

}  // namespace

// Brings the GPU copy up to date and returns its texture name. Pixels and sampler state are
// tracked apart: a new version uploads again, while a changed filter or wrap only resets the
// parameters. Either path binds the texture to unit 0, so a caller has to bind its own textures
// after this call.
GLuint GlRenderer::textureId(const Texture& t) {
  GpuSlot& s = t.gpu();
  forgetStale(s, context_);
  if (t.isRenderTexture()) {
    // A render texture has no pixels to upload; making its framebuffer also creates the colour
    // texture in ids[0].
    framebuffer(const_cast<RenderTexture&>(static_cast<const RenderTexture&>(t)));
    return s.ids[0];
  }
  if (s.version != t.version() || s.ids[0] == 0) uploadTexture(t);
  if (s.extra != samplerKey(t)) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.ids[0]);
    boundTex_[0] = s.ids[0];
    // Runs again after each upload too, as uploadTexture() zeroes extra and so brings the code
    // back here.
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
  // With h = 4, source row 0 lands in row 3 and row 3 in row 0.
  for (int y = 0; y < h; ++y)
    std::memcpy(&flipped[static_cast<size_t>(h - 1 - y) * w * bpp], &t.pixels()[static_cast<size_t>(y) * w * bpp],
                static_cast<size_t>(w) * bpp);
  // GL expects rows to start at multiples of 4 bytes by default, which would skew a
  // one-byte-per-pixel texture 5 pixels wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t.format() == TextureFormat::Alpha8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
    // The single channel is stored as red; the swizzle makes shaders read it as white with that
    // value as alpha.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  }
  s.version = t.version();
  s.extra = 0;  // sampler state and mipmaps are set again
  if (stats_) ++stats_->textureUploads;
}

// Returns the framebuffer of a render texture, making or resizing its storage when the version
// changed. ids[0] is the colour texture, ids[1] the framebuffer and ids[2] the depth buffer, which
// stays 0 for a target without depth.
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
  // The null pointer reserves storage without filling it, so the contents are undefined until
  // something clears or draws.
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
  // A failure is only logged. The version is recorded all the same, so the message comes once per
  // version and not on every use.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log("RenderTexture '" + rt.name + "' (" + std::to_string(rt.width()) + "x" + std::to_string(rt.height()) +
        ") cannot be drawn into on this GPU");
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  s.version = rt.version();
  s.extra = samplerKey(rt);
  return s.ids[1];
}

// Null and the screenTarget_ placeholder both mean the window. The viewport is reset to the whole
// target, so a smaller rectangle must be set after this call, as bindViewport() does.
void GlRenderer::bindTarget(RenderTexture* rt) {
  if (rt == screenTarget_.get()) rt = nullptr;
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
  // A changed mesh is checked before anything is uploaded. On a problem the slot keeps its old
  // version, so each later call checks again and returns false, while the message is logged once
  // for each mesh and version.
  if (s.version != m.version()) {
    std::string problem = m.validate();
    if (!problem.empty()) {
      if (!warned_["mesh/" + std::to_string(reinterpret_cast<uintptr_t>(&m)) + "/" + std::to_string(m.version())]++)
        log("Mesh '" + m.name + "' cannot be drawn: " + problem);
      return false;
    }
    if (!s.ids[0]) {
      glGenVertexArrays(1, &s.ids[0]);
      // Fills ids[1] with the vertex buffer and ids[2] with the index buffer.
      glGenBuffers(2, &s.ids[1]);
      s.context = context_;
      s.kind = gpu::kMesh;
    }
    std::vector<MeshVertex> v(m.vertexCount());
    // Positions set the vertex count. Shorter or missing arrays are filled up with an upward
    // normal, the default colour and a zero uv, so the vertex layout is the same for every mesh.
    for (size_t i = 0; i < v.size(); ++i) {
      v[i].position = m.positions()[i];
      v[i].normal = i < m.normals().size() ? m.normals()[i] : vec3(0, 1, 0);
      v[i].color = i < m.colors().size() ? m.colors()[i] : Color{};
      v[i].uv = i < m.uvs().size() ? m.uvs()[i] : vec2(0);
    }
    // Bound before the index buffer, so that the buffer attaches to this mesh's vertex array and
    // not to the one in use before.
    glBindVertexArray(s.ids[0]);
    boundVao_ = s.ids[0];
    glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
    // A mesh cut into pieces for culling is drawn from its pieces' index order.
    const MeshChunks& chunks = m.chunks();
    const std::vector<uint32_t>& indices = chunks.chunks.empty() ? m.indices() : chunks.indices;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ids[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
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

// Deletes the GL objects queued for release. Entries from another context are skipped, since their
// names mean nothing here, and are dropped with the rest when the queue is cleared.
void GlRenderer::releaseDead() {
  auto& q = gpu::releaseQueue();
  for (auto& r : q) {
    if (r.context != context_) continue;
    switch (r.kind) {
      case gpu::kMesh:
      case gpu::kDynamic:
        // GL unbinds a deleted object and may hand out its name again. Without resetting the
        // cache, a new mesh given the same name would look bound already and its bind would be
        // skipped; the texture units below need the same care.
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

}  // namespace orca
