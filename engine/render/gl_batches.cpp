// Per-draw work beyond the material: the point and spot lights that reach each mesh (a small
// fixed number, brightest first), and runs of one mesh with one material drawn as a single
// instanced draw with the model matrices in a per-instance buffer.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"

namespace orca {

// ---- local lights ---------------------------------------------------------------------

void GlRenderer::gatherLights() {
  // Rebuilt from scratch, so light indices held from an earlier gather no longer apply. Lights
  // without range are left out, which also lets lightsFor() divide by the range.
  frameLights_.clear();
  for (Light* l : Light::all()) {
    if (l->type == LightType::Directional || l->range <= 0 || l->intensity <= 0) continue;
    const Transform& t = l->transform();
    LocalLight ll;
    ll.pos = vec4(t.position(), l->range);
    ll.color = vec4(l->color.r, l->color.g, l->color.b, 1) * l->intensity;
    // The cone is stored as the cosine of its half angle: a spotAngle of 60 gives cos 30°, about
    // 0.866. Point lights get -2, which is below any cosine.
    const float half = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * math::kDeg2Rad;
    ll.spot = l->type == LightType::Spot ? vec4(t.forward(), std::cos(half)) : vec4(0, 0, 0, -2);
    ll.intensity = l->intensity;
    frameLights_.push_back(ll);
  }
}

// Scores each light by its intensity, fading linearly to 0 at its range, measured from the sphere
// around the bounds. With range 10, intensity 2, a centre 8 away and radius 3, the gap is 5 and
// the score 2 * (1 - 0.5) = 1. Inside the sphere the gap is 0.
GlRenderer::LightSet GlRenderer::lightsFor(const Bounds& b) const {
  LightSet set;
  if (frameLights_.empty()) return set;
  const float radius = glm::length(b.extents);
  std::array<float, Light::kMaxLocalLights> score{};
  for (int i = 0; i < static_cast<int>(frameLights_.size()); ++i) {
    const LocalLight& l = frameLights_[i];
    const float gap = std::max(glm::length(vec3(l.pos) - b.center) - radius, 0.0f);
    if (gap >= l.pos.w) continue;
    const float s = l.intensity * (1 - gap / l.pos.w);
    // Insertion into a list sorted from strongest to weakest; on equal scores the light gathered
    // earlier stays ahead.
    int at = set.count;
    while (at > 0 && score[at - 1] < s) --at;
    if (at >= Light::kMaxLocalLights) continue;
    // While there is room the shift opens a new slot; once the set is full it overwrites the
    // weakest entry.
    const int last = std::min(set.count, Light::kMaxLocalLights - 1);
    for (int k = last; k > at; --k) {
      score[k] = score[k - 1];
      set.index[k] = set.index[k - 1];
    }
    score[at] = s;
    set.index[at] = i;
    set.count = std::min(set.count + 1, Light::kMaxLocalLights);
  }
  return set;
}

void GlRenderer::applyLights(Program& p, const LightSet& set) {
  if (p.builtin.localPos < 0) return;
  // Uniform values stay in the program, so the upload is skipped when the same lights were set
  // under the same stamp. The stamp has to match too, because the indices only mean something
  // within one gathered list.
  if (p.lightsStamp == frame_.stamp && p.lights == set.index) return;
  p.lightsStamp = frame_.stamp;
  p.lights = set.index;
  vec4 pos[Light::kMaxLocalLights], color[Light::kMaxLocalLights], spot[Light::kMaxLocalLights];
  // Unused slots are written as well, or lights from an earlier draw would remain in them.
  for (int k = 0; k < Light::kMaxLocalLights; ++k) {
    const bool on = k < set.count;
    pos[k] = on ? frameLights_[set.index[k]].pos : vec4(0);
    color[k] = on ? frameLights_[set.index[k]].color : vec4(0);
    spot[k] = on ? frameLights_[set.index[k]].spot : vec4(0, 0, 0, -2);
  }
  glUniform4fv(p.builtin.localPos, Light::kMaxLocalLights, &pos[0][0]);
  if (p.builtin.localColor >= 0) glUniform4fv(p.builtin.localColor, Light::kMaxLocalLights, &color[0][0]);
  if (p.builtin.localSpot >= 0) glUniform4fv(p.builtin.localSpot, Light::kMaxLocalLights, &spot[0][0]);
}

// ---- instancing -----------------------------------------------------------------------

size_t GlRenderer::drawInstancedRun(const std::vector<DrawItem>& list, size_t i) {
  const DrawItem& d = list[i];
  // Returns how many items from i on have been dealt with; 0 means nothing was drawn here and the
  // caller still has to draw the item.
  if (!instancing_ || d.kind != 0) return 0;
  size_t j = i + 1;
  while (j < list.size() && list[j].kind == 0 && list[j].material == d.material && list[j].mesh == d.mesh &&
         list[j].first == d.first && list[j].count == d.count)
    ++j;
  const size_t n = j - i;
  const Shader& sh = *d.material->shader();
  if (n < kInstanceMin || !sh.instanceable() || program(sh, true).failed) return 0;
  Program& p = useProgram(sh, true);
  applyState(sh.source());
  if (boundMaterial_ != d.material) {
    applyMaterial(p, *d.material);
    boundMaterial_ = d.material;
  }
  // A mesh that can't be bound still counts as handled, so the whole run is passed over.
  if (!bindMesh(*d.mesh)) return n;
  // The run's matrices usually lie one after another in models_ already (objects with one
  // sub-mesh, collected in order): then they are uploaded from there without a copy.
  bool inPlace = true;
  // Model indices 5, 6, 7 can be uploaded straight from &models_[5]; 5, 7, 8 have to be gathered
  // into instanceModels_ first.
  for (size_t k = i + 1; k < j && inPlace; ++k) inPlace = list[k].model == list[k - 1].model + 1;
  const mat4* models = &models_[d.model];
  if (!inPlace) {
    instanceModels_.clear();
    for (size_t k = i; k < j; ++k) instanceModels_.push_back(models_[list[k].model]);
    models = instanceModels_.data();
  }
  // Light uniforms hold for a whole draw, so the run shares one set, chosen for the box around all
  // its instances. Boxes spanning x 0..1 and 9..10 give centre 5 and extent 5.
  if (!frameLights_.empty()) {
    vec3 lo = bounds_[d.model].min(), hi = bounds_[d.model].max();
    for (size_t k = i + 1; k < j; ++k) {
      lo = glm::min(lo, bounds_[list[k].model].min());
      hi = glm::max(hi, bounds_[list[k].model].max());
    }
    applyLights(p, lightsFor(Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f}));
  } else {
    applyLights(p, {});
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // A fresh store each run (orphaning): the driver need not wait for the last draw's copy.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(mat4)), models, GL_STREAM_DRAW);
  // A mat4 attribute takes four vec4 slots, here 4 to 7, at byte offsets 0, 16, 32 and 48. The
  // divisor of 1 advances them once per instance instead of once per vertex.
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(mat4), reinterpret_cast<void*>(c * sizeof(vec4)));
    glVertexAttribDivisor(4 + c, 1);
  }
  // The offset is in bytes: a first index of 36 starts at byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(d.first) * sizeof(uint32_t)),
                          static_cast<GLsizei>(n));
  for (GLuint c = 0; c < 4; ++c) glDisableVertexAttribArray(4 + c);  // the mesh's plain draws read none
  ++stats_->drawCalls;
  ++stats_->instancedDraws;
  stats_->instances += static_cast<int>(n);
  return n;
}

}  // namespace orca
