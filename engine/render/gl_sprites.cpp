// OpenGL drawing of 2D sprite batches: one stream buffer per batch, one draw per run of
// quads that share a texture and clip rectangle, clipping by scissor.
#include <cmath>

#include "engine/render/gl_renderer.hpp"
#include "engine/render/gpu_release.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"

namespace orca {

// Uploads the batch's whole vertex list on each call, then draws its runs in list order. An empty
// batch returns before any GL state is touched.
void GlRenderer::drawSprites(const SpriteBatch& batch) {
  if (batch.vertices_.empty()) return;
  GpuSlot& s = batch.gpu_;
  // Names made in another context mean nothing here, so they are zeroed without being deleted, and
  // the block below makes new ones.
  if (s.context != context_) {
    for (auto& id : s.ids) id = 0;
    s.context = 0;
  }
  if (!s.ids[0]) {
    glGenVertexArrays(1, &s.ids[0]);
    glGenBuffers(1, &s.ids[1]);
    s.context = context_;
    s.kind = gpu::kDynamic;
    // The vertex array records these attribute pointers together with the buffer bound at the
    // time, so this setup is needed once per pair of objects.
    glBindVertexArray(s.ids[0]);
    glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  }
  glBindVertexArray(s.ids[0]);
  boundVao_ = s.ids[0];
  // The GL_ARRAY_BUFFER binding is not part of vertex array state, so it must be set again before
  // the upload.
  glBindBuffer(GL_ARRAY_BUFFER, s.ids[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices_.size() * sizeof(SpriteVertex)),
               batch.vertices_.data(), GL_STREAM_DRAW);

  const Shader& sh = *spriteMaterial_->shader();
  Program& p = useProgram(sh);
  applyState(sh.source());
  applyMaterial(p, *spriteMaterial_);
  // Drops the record of the last bound material, so a later draw can't take it as still in force.
  boundMaterial_ = nullptr;
  // A minimum of 1 keeps the reciprocals below finite for a batch of zero size.
  const float w = static_cast<float>(std::max(batch.width_, 1)), h = static_cast<float>(std::max(batch.height_, 1));
  if (p.builtin.screen >= 0) glUniform4f(p.builtin.screen, w, h, 1.0f / w, 1.0f / h);
  if (p.builtin.originTop >= 0) glUniform1f(p.builtin.originTop, batch.origin_ == Origin::TopLeft ? 1.0f : 0.0f);
  p.frameStamp = 0;  // the frame's screen size goes back in on the next use
  glViewport(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h));
  int unit = 0;
  for (auto& u : p.props)
    if (u.name == "_MainTex") unit = u.unit;

  for (const auto& b : batch.batches_) {
    bindTexture(unit, textureId(b.texture ? *b.texture : *Texture::white()));
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor rectangles count y from the bottom. With h = 600, a top-left clip at y = 10 and
      // height 50 starts at 600 - 60 = 540.
      float y = batch.origin_ == Origin::TopLeft ? h - (b.clip.y + b.clip.height) : b.clip.y;
      // A negative size becomes 0, which draws nothing; glScissor would reject it and keep the
      // previous rectangle.
      glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(y)),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(b.clip.width))),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(b.clip.height))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    if (stats_) ++stats_->drawCalls;
  }
  // Left enabled, the last run's clip would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace orca
