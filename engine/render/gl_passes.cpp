// OpenGL full-screen work: a camera's passes over temporary render textures, blits through
// a material, clears, the state overlays start from, and reading pictures back.
#include <cstring>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/texture.hpp"

namespace orca {

void GlRenderer::runPasses(Camera& cam, std::shared_ptr<RenderTexture> src, RenderTexture* target,
                           const PixelRect& vp) {
  const int w = src->width(), h = src->height();
  std::vector<ImageEffect*> effects;
  for (auto& c : cam.gameObject().components())
    if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled()) effects.push_back(e);
  // The last pass draws into the camera's own target (or the screen) when the camera's
  // rectangle covers all of it at the picture's size, saving a full-screen copy per frame. A
  // picture drawn at a reduced render scale keeps all its passes at that size, and a plain
  // copy stretches the result over the rectangle: a pass with several samples a pixel costs
  // more at the full size than the small picture's pass and the one-sample stretch together.
  RenderTexture* finalTarget = target;
  if (!finalTarget) {
    if (screenTarget_->width() != screenW_ || screenTarget_->height() != screenH_)
      screenTarget_ = std::make_shared<RenderTexture>(screenW_, screenH_, false);
    finalTarget = screenTarget_.get();
  }
  const bool direct = vp == PixelRect{0, 0, finalTarget->width(), finalTarget->height()} && w == vp.width &&
                      h == vp.height;
  for (size_t i = 0; i < effects.size(); ++i) {
    ImageEffect* e = effects[i];
    const bool last = i + 1 == effects.size() && direct;
    auto dst = last ? nullptr : RenderTexture::getTemporary(w, h, false);
    RenderTexture& out = last ? *finalTarget : *dst;
    if (Engine::exists()) engine().call(e, "onRenderImage", [&] { e->onRenderImage(*src, out); });
    else e->onRenderImage(*src, out);
    ++stats_->passes;
    RenderTexture::releaseTemporary(src);
    src = std::move(dst);
  }
  if (src) {  // the picture fills only part of the target: copied into the camera's rectangle
    blit(src.get(), target, *blitMaterial_, vp);
    glDisable(GL_SCISSOR_TEST);
    RenderTexture::releaseTemporary(src);
  }
}

void GlRenderer::blit(const Texture* source, RenderTexture* target, Material& material) {
  if (source && target && static_cast<const Texture*>(target) == source) {
    if (!warned_["blit-self/" + material.name]++)
      log("Graphics.blit: the source and destination are the same render texture ('" + target->name + "'); skipped");
    return;
  }
  bindTarget(target);
  drawBlit(source, material);
}

void GlRenderer::blit(const Texture* source, RenderTexture* target, Material& material, const PixelRect& viewport) {
  bindViewport(target, viewport);
  drawBlit(source, material);
}

void GlRenderer::drawBlit(const Texture* source, Material& material) {
  GLuint tex = source ? textureId(*source) : 0;
  Program& p = useProgram(*material.shader());
  applyState(material.shader()->source());
  applyMaterial(p, material, tex);
  boundMaterial_ = nullptr;
  glBindVertexArray(emptyVao_);
  boundVao_ = emptyVao_;
  glDrawArrays(GL_TRIANGLES, 0, 3);
  if (stats_) ++stats_->drawCalls;
}

void GlRenderer::clear(RenderTexture* target, Color c, bool depth) {
  bindTarget(target);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  state_.depthWrite = 1;
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlRenderer::beginOverlays() {
  bindTarget(nullptr);
  frame_.screen = {static_cast<float>(screenW_), static_cast<float>(screenH_), 1.0f / screenW_, 1.0f / screenH_};
  ++frame_.stamp;
  ShaderSource overlay;
  overlay.blend = BlendMode::Alpha;
  overlay.cull = CullMode::Off;
  overlay.depthTest = false;
  overlay.depthWrite = false;
  applyState(overlay);
}

// ---- reading back -----------------------------------------------------------------------

namespace {
Picture readBound(int w, int h, bool opaque) {
  Picture img;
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

Picture GlRenderer::readScreen() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return readBound(screenW_, screenH_, true);
}

Picture GlRenderer::readPixels(const RenderTexture& rt) const {
  auto* self = const_cast<GlRenderer*>(this);
  glBindFramebuffer(GL_FRAMEBUFFER, self->framebuffer(const_cast<RenderTexture&>(rt)));
  Picture img = readBound(rt.width(), rt.height(), false);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return img;
}

}  // namespace orca
