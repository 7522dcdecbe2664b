// The OpenGL frame: per camera it binds the target, sets the frame uniforms, clears, draws
// opaque meshes sorted by queue, shader, material and mesh, then the sky where they left the
// background, then transparent meshes, lines and particles back to front, then debug lines,
// and runs the camera's full-screen passes (gl_passes.cpp).
#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_chunks.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_scale.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace orca {

namespace {

constexpr int kOpaqueLimit = 2500;  // queues below are opaque

// Six view planes, each a normal and an offset; a point is inside a plane when dot(normal, point)
// + offset is zero or more. They are not normalised, which is enough for visible(), since it looks
// only at the sign.
struct Planes {
  vec4 p[6];
  vec3 absNormal[6];  // |normal| of each plane, for a box's reach across it
};

// A point is in view when its clip coordinates satisfy -w <= x, y, z <= w. Each half of that test
// is the matrix's last row plus or minus another row: -w <= x means that row 3 + row 0, applied to
// the point, is at least 0. Given a view-projection matrix, the planes come out in world space.
Planes frustum(const mat4& m) {
  Planes out;
  // glm stores columns, so only after the transpose is t[i] row i of m.
  mat4 t = glm::transpose(m);
  out.p[0] = t[3] + t[0];
  out.p[1] = t[3] - t[0];
  out.p[2] = t[3] + t[1];
  out.p[3] = t[3] - t[1];
  out.p[4] = t[3] + t[2];
  out.p[5] = t[3] - t[2];
  for (int i = 0; i < 6; ++i) out.absNormal[i] = glm::abs(vec3(out.p[i]));
  return out;
}

// Rejects a box only when it lies wholly behind one plane. With plane (1, 0, 0, 5), a box centred
// at x = -7 that reaches 1 along x gives -7 + 5 + 1 = -1 and is culled; one that reaches 3 gives 1
// and stays. A box outside near a corner of the view may still pass, which costs a draw but loses
// no picture.
bool visible(const Planes& f, const Bounds& b) {
  for (int i = 0; i < 6; ++i) {
    const vec4& p = f.p[i];
    if (glm::dot(vec3(p), b.center) + p.w + glm::dot(b.extents, f.absNormal[i]) < 0) return false;
  }
  return true;
}

// The pieces of a large mesh in view, neighbouring ones of a sub-mesh joined into one range.
template <typename PushRange>
void pushVisibleChunks(const MeshChunks& chunks, const mat4& model, const Planes& planes, int& culled,
                       PushRange&& push) {
  uint32_t sub = 0, first = 0, count = 0;
  for (const MeshChunk& c : chunks.chunks) {
    if (!visible(planes, c.bounds.transformed(model))) {
      ++culled;
      continue;
    }
    // The open range ends where the sub-mesh changes or the indices stop being contiguous, as they
    // do after a culled chunk. Two chunks of 300 indices at 0 and 300 join into one range of 600;
    // if the next visible chunk starts at 900, that range is pushed and a new one opens.
    if (count > 0 && (c.subMesh != sub || c.first != first + count)) {
      push(sub, first, count);
      count = 0;
    }
    if (count == 0) {
      sub = c.subMesh;
      first = c.first;
    }
    count += c.count;
  }
  // The last range has no later chunk to close it. A count of 0 here means that every chunk was
  // culled.
  if (count > 0) push(sub, first, count);
}

// A layer outside 0..31 has no bit in the mask and counts as visible to every camera. Testing the
// range first also keeps the shift within the width of the int.
bool inMask(int mask, int layer) { return layer < 0 || layer > 31 || (mask & (1 << layer)) != 0; }

}  // namespace

// Must run before any camera is drawn: the drawing code counts through stats_ without a null
// check, so the caller's stats have to outlive the frame. Sizes are raised to at least 1, which
// keeps the window's viewport from being empty.
void GlRenderer::beginFrame(int width, int height, FrameStats& stats) {
  stats_ = &stats;
  screenW_ = std::max(width, 1);
  screenH_ = std::max(height, 1);
  releaseDead();
  invalidateCaches();
}

// Sets the cached state to values that no real request matches, so that the next use of each sends
// it to GL again. The vertex array is the exception: its cached 0 is made true by the bind at the
// end.
void GlRenderer::invalidateCaches() {
  state_ = {};
  boundProgram_ = 0;
  boundVao_ = 0;
  boundMaterial_ = nullptr;
  for (auto& t : boundTex_) t = ~0u;
  for (auto& [k, p] : programs_) p.material = nullptr;
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(0);
}

// Fills frame_ for one camera; collect() and the draws read it, so this comes first. The width and
// height are those of the picture being drawn, which at a reduced render scale is smaller than the
// camera's rectangle.
void GlRenderer::setupCamera(Camera& cam, int w, int h) {
  ++frame_.stamp;
  frame_.view = cam.worldToCameraMatrix();
  frame_.proj = cam.projectionMatrix();
  frame_.viewProj = frame_.proj * frame_.view;
  frame_.invViewProj = glm::inverse(frame_.viewProj);
  frame_.cameraPos = cam.transform().position();
  float t = Engine::exists() ? static_cast<float>(engine().time.time) : 0.0f;
  // At t = 10 seconds this holds 0.5, 10, 20 and 30. Without an engine the time stays 0.
  frame_.time = {t / 20, t, 2 * t, 3 * t};
  frame_.screen = {static_cast<float>(w), static_cast<float>(h), 1.0f / w, 1.0f / h};
  if (Light* sun = Light::sun()) {
    // Points from the surface towards the light, hence the minus. Without a sun the direction is
    // still a valid unit vector and the black colour removes its effect.
    frame_.lightDir = -sun->transform().forward();
    frame_.lightColor = vec4(sun->color.r, sun->color.g, sun->color.b, 1) * sun->intensity;
  } else {
    frame_.lightDir = {0, 1, 0};
    frame_.lightColor = vec4(0);
  }
  const Color& a = RenderSettings::ambientLight;
  frame_.ambient = vec4(a.r, a.g, a.b, 1) * RenderSettings::ambientIntensity;
  const Color& f = RenderSettings::fogColor;
  frame_.fogColor = {f.r, f.g, f.b, f.a};
  frame_.fogParams = {RenderSettings::fog ? static_cast<float>(RenderSettings::fogMode) : 0.0f, RenderSettings::fogDensity,
                      RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
}

void GlRenderer::clearFor(Camera& cam) {
  // glClear obeys the depth mask, so a mask left off by an earlier draw would keep the old depth.
  // state_ is updated along with it, or applyState() would work from a stale value.
  glDepthMask(GL_TRUE);
  state_.depthWrite = 1;
  const Color& c = cam.backgroundColor;
  glClearColor(c.r, c.g, c.b, c.a);
  switch (cam.clearFlags) {
    // The sky also gets a colour clear, so the background colour shows when no skybox material is
    // set.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
}

void GlRenderer::drawSky(Camera& cam) {
  Material* sky = RenderSettings::skybox.get();
  if (cam.clearFlags != CameraClearFlags::Skybox || !sky) return;
  Program& p = useProgram(*sky->shader());
  applyState(sky->shader()->source());
  applyMaterial(p, *sky);
  boundMaterial_ = sky;
  // The three vertices come from no buffer: this array has no attributes and the shader has only
  // the vertex index to go by. The core profile still requires some vertex array to be bound.
  glBindVertexArray(emptyVao_);
  boundVao_ = emptyVao_;
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_->drawCalls;
}

// Rebuilds the draw lists for one camera from frame_, so it needs setupCamera() first. models_ and
// bounds_ grow together and DrawItem::model indexes both, which makes the items valid only until
// the next collect().
void GlRenderer::collect(Camera& cam) {
  opaque_.clear();
  transparent_.clear();
  models_.clear();
  bounds_.clear();
  const Planes planes = frustum(frame_.viewProj);
  const vec3 eye = frame_.cameraPos;
  const int64_t frameCount = Engine::exists() ? Engine::get().time.frameCount : 0;
  auto push = [&](const DrawItem& d) { (d.queue < kOpaqueLimit ? opaque_ : transparent_).push_back(d); };
  for (MeshRenderer* r : MeshRenderer::all()) {
    if (!inMask(cam.cullingMask, r->gameObject().layer)) continue;
    MeshFilter* f = r->filter();
    const Mesh* mesh = f ? f->mesh.get() : nullptr;
    if (!mesh || mesh->vertexCount() == 0 || mesh->subMeshes().empty()) continue;
    mat4 model = r->transform().localToWorld();
    Bounds wb = mesh->bounds().transformed(model);
    if (!visible(planes, wb)) {
      ++stats_->culled;
      continue;
    }
    // Marked once the box of the whole mesh passes, even if each of its chunks is then culled.
    r->gameObject().drawnFrame = frameCount;
    const int idx = static_cast<int>(models_.size());
    models_.push_back(model);
    bounds_.push_back(wb);
    auto pushRange = [&](size_t sub, uint32_t first, uint32_t count) {
      // A sub-mesh beyond the end of the material list uses the last one: with 2 materials,
      // sub-mesh 2 takes min(2, 1) = 1. The empty list is tested first because size() - 1 would
      // wrap around. A null entry falls back to the error material below.
      const Material* m = r->materials.empty() ? errorMaterial_.get()
                                               : r->materials[std::min(sub, r->materials.size() - 1)].get();
      if (!m) m = errorMaterial_.get();
      const int queue = m->queue();
      // Only transparent draws are ordered by distance.
      const float dist = queue < kOpaqueLimit ? 0.0f : glm::length(wb.center - eye);
      // The distance is that of the whole mesh, so ranges of one mesh in the same queue tie and
      // the stable sort keeps them in order.
      push({queue, m->shader()->serial(), m, mesh, first, count, idx, dist, 0, r});
    };
    const MeshChunks& chunks = mesh->chunks();
    if (chunks.chunks.empty()) {
      const auto& subs = mesh->subMeshes();
      for (size_t i = 0; i < subs.size(); ++i) pushRange(i, subs[i].first, subs[i].count);
    } else {
      // These ranges count in the chunks' own index order, which is the one bindMesh() uploads for
      // a mesh with chunks.
      pushVisibleChunks(chunks, model, planes, stats_->culled, pushRange);
    }
  }
  // Lines and particles are not tested against the view planes. They have no entry in models_,
  // hence the -1, and drawItem() builds their geometry only when their turn comes.
  for (LineRenderer* l : LineRenderer::all()) {
    if (!inMask(cam.cullingMask, l->gameObject().layer) || l->positionCount() < 2) continue;
    const Material* m = l->material ? l->material.get() : lineMaterial_.get();
    float dist = glm::length(l->transform().position() - eye);
    push({m->queue(), m->shader()->serial(), m, nullptr, 0, 0, -1, dist, 1, l});
  }
  for (ParticleSystem* ps : ParticleSystem::all()) {
    if (!inMask(cam.cullingMask, ps->gameObject().layer) || ps->particleCount() == 0) continue;
    const Material* m = ps->material ? ps->material.get() : particleMaterial_.get();
    float dist = glm::length(ps->transform().position() - eye);
    push({m->queue(), m->shader()->serial(), m, nullptr, 0, 0, -1, dist, 2, ps});
  }
  sortOpaque();
  // The queue outranks distance: an item of queue 3000 at distance 1 is drawn before one of queue
  // 3100 at distance 50. Within a queue the farthest goes first, so that nearer surfaces blend
  // over it.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance > b.distance;
  });
}

// Opaque draws go by queue, shader, material, mesh and sub-mesh, so that state changes are
// few and repeated meshes sit together for instancing. The sort moves small keys, not the
// draws themselves, and a list already in order (the usual case from one frame to the next
// in a still scene) costs one pass.
void GlRenderer::sortOpaque() {
  auto inOrder = [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.first < b.first;
  };
  if (std::is_sorted(opaque_.begin(), opaque_.end(), inOrder)) return;
  keys_.clear();
  for (size_t i = 0; i < opaque_.size(); ++i) {
    const DrawItem& d = opaque_[i];
    // The queue takes the top 16 bits and the shader's serial the lower 48, so one comparison
    // orders by both. Queue 2000 (0x7D0) with serial 5 becomes 0x07D0000000000005.
    const uint64_t queue = static_cast<uint64_t>(std::clamp(d.queue, 0, 0xFFFF));
    keys_.push_back({queue << 48 | (d.shader & 0xFFFFFFFFFFFFull), reinterpret_cast<uintptr_t>(d.material),
                     reinterpret_cast<uintptr_t>(d.mesh), d.first, static_cast<uint32_t>(i)});
  }
  auto before = [](const SortKey& a, const SortKey& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.first < b.first;
  };
  std::sort(keys_.begin(), keys_.end(), before);
  sorted_.clear();
  // Each key's index leads back to its draw in the unsorted list. Swapping keeps the storage of
  // both vectors for later frames.
  for (const SortKey& k : keys_) sorted_.push_back(opaque_[k.index]);
  opaque_.swap(sorted_);
}

void GlRenderer::drawItems(Camera& cam) {
  const vec3 right = cam.transform().right(), up = cam.transform().up();
  // The sky lies at the far plane: drawn after the opaque meshes, it shades only the pixels
  // they left (the depth test turns the rest away before shading). Meshes of the background
  // queue expect it under them, so with any of those it goes first.
  const bool skyFirst = !opaque_.empty() && opaque_.front().queue < kQueueGeometry;
  if (skyFirst) drawSky(cam);
  for (size_t i = 0; i < opaque_.size();) {
    // A non-zero result is the number of items already drawn, which the loop skips; zero leaves
    // this item to be drawn alone. Transparent items do not take this path and are drawn one at a
    // time in their sorted order.
    if (size_t n = drawInstancedRun(opaque_, i)) {
      i += n;
      continue;
    }
    drawItem(opaque_[i++], right, up);
  }
  if (!skyFirst) drawSky(cam);
  for (const DrawItem& d : transparent_) drawItem(d, right, up);
}

void GlRenderer::drawItem(const DrawItem& d, vec3 right, vec3 up) {
  const mat4 identity(1);
  const Shader& sh = *d.material->shader();
  Program& p = useProgram(sh);
  applyState(sh.source());
  // Neighbours in the sorted list often share a material, and then its uniforms and textures are
  // not sent again.
  if (boundMaterial_ != d.material) {
    applyMaterial(p, *d.material);
    boundMaterial_ = d.material;
  }
  if (d.kind == 0) {
    if (!bindMesh(*d.mesh)) return;
    applyLights(p, lightsFor(bounds_[d.model]));
    // A location of -1 means that the shader does not use the matrix.
    if (p.builtin.model >= 0) glUniformMatrix4fv(p.builtin.model, 1, GL_FALSE, &models_[d.model][0][0]);
    // The last argument is a byte offset into the bound index buffer: first = 300 gives 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(d.first) * sizeof(uint32_t)));
    ++stats_->drawCalls;
    return;
  }
  applyLights(p, {});
  if (d.kind == 1) buildLine(*static_cast<const LineRenderer*>(d.source), frame_.cameraPos, scratch_);
  else buildParticles(*static_cast<const ParticleSystem*>(d.source), frame_.cameraPos, right, up, scratch_);
  // Dynamic geometry has no transform of its own here, so its vertices have to be in world space
  // already.
  if (p.builtin.model >= 0) glUniformMatrix4fv(p.builtin.model, 1, GL_FALSE, &identity[0][0]);
  drawDynamic(scratch_, GL_TRIANGLES);
}

void GlRenderer::drawDynamic(const DynamicGeometry& g, GLenum mode) {
  if (g.indices.empty()) return;
  // The index buffer binding belongs to the vertex array, so dynVao_ must be bound before the
  // index upload below; otherwise that would overwrite the indices of the mesh bound last. The
  // vertex buffer binding does not, which is why it is bound on every call.
  if (boundVao_ != dynVao_) {
    glBindVertexArray(dynVao_);
    boundVao_ = dynVao_;
  }
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(mode, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats_->drawCalls;
}

void GlRenderer::drawDebugLines() {
  const auto& lines = DebugDraw::lines();
  if (lines.empty()) return;
  scratch_.clear();
  for (auto& l : lines) {
    // Each line adds two vertices that it shares with no other, so the third line uses indices 4
    // and 5.
    const auto i = static_cast<uint32_t>(scratch_.vertices.size());
    scratch_.vertices.push_back({l.from, {0, 1, 0}, l.color, {0, 0}});
    scratch_.vertices.push_back({l.to, {0, 1, 0}, l.color, {1, 0}});
    scratch_.indices.insert(scratch_.indices.end(), {i, i + 1});
  }
  Program& p = useProgram(*debugMaterial_->shader());
  applyState(debugMaterial_->shader()->source());
  applyMaterial(p, *debugMaterial_);
  boundMaterial_ = debugMaterial_.get();
  const mat4 identity(1);
  if (p.builtin.model >= 0) glUniformMatrix4fv(p.builtin.model, 1, GL_FALSE, &identity[0][0]);
  drawDynamic(scratch_, GL_LINES);
}

void GlRenderer::setRenderScale(float setting) { renderScale_ = RenderScale::resolve(setting, rendererName_); }

// The order matters: the target is bound before the clear, frame_ and the lights are ready before
// anything is drawn, and collect() fills the lists that drawItems() walks. An empty rectangle
// returns early and is not counted as a camera.
void GlRenderer::renderCamera(Camera& cam) {
  const PixelRect vp = cam.pixelRect();
  if (vp.width <= 0 || vp.height <= 0) return;
  RenderTexture* target = cam.targetTexture.get();
  // A camera drawing to the screen at a reduced scale draws the world into a smaller picture
  // that its last pass (or a plain copy) stretches over its rectangle.
  int w = vp.width, h = vp.height;
  if (!target) RenderScale::scaledSize(vp.width, vp.height, renderScale_, w, h);
  bool passes = w != vp.width || h != vp.height;
  // One enabled image effect is enough to send the camera through an off-screen picture, even at
  // full scale.
  for (auto& c : cam.gameObject().components())
    if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled()) passes = true;
  std::shared_ptr<RenderTexture> scene;
  if (passes) {
    scene = RenderTexture::getTemporary(w, h, true);
    if (cam.clearFlags == CameraClearFlags::Depth || cam.clearFlags == CameraClearFlags::Nothing) {
      // Cameras that draw over what is there see it in their passes too.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? framebuffer(*target) : 0);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer(*scene));
      glBlitFramebuffer(vp.x, vp.y, vp.x + vp.width, vp.y + vp.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                        w == vp.width ? GL_NEAREST : GL_LINEAR);
    }
    bindTarget(scene.get());
  } else {
    bindViewport(target, vp);
  }
  setupCamera(cam, w, h);
  gatherLights();
  clearFor(cam);
  collect(cam);
  drawItems(cam);
  drawDebugLines();
  // Left on, the scissor would clip the passes and whatever is drawn next to this camera's
  // rectangle.
  glDisable(GL_SCISSOR_TEST);
  ++stats_->cameras;
  if (passes) runPasses(cam, std::move(scene), target, vp);
}

void GlRenderer::bindViewport(RenderTexture* target, const PixelRect& vp) {
  bindTarget(target);
  const int tw = target ? target->width() : screenW_, th = target ? target->height() : screenH_;
  // bindTarget() has already set a viewport over the whole target, so a camera that fills it needs
  // no scissor.
  if (vp == PixelRect{0, 0, tw, th}) return;
  // Clears and draws stay inside the camera's rectangle.
  glViewport(vp.x, vp.y, vp.width, vp.height);
  // The viewport does not limit glClear; only the scissor does.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
}

}  // namespace orca
