/*
 * Drives a frame through GlRenderer: clear, cameras by depth, overlays by order, then a requested
 * screenshot. A null gl_ marks the headless form, and the methods that need the renderer test it
 * and return an empty or neutral result. The overlay list and the screenshot path carry requests
 * from callers into the next render. Scene activation resets the shared RenderSettings before the
 * new scene's own are applied.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/scene_render_settings.hpp"
#include "engine/render/texture.hpp"

namespace orca {

RenderSystem::RenderSystem(std::unique_ptr<GlRenderer> gl) : gl_(std::move(gl)) {}
// Defined here because the header only forward-declares GlRenderer, and unique_ptr needs the full
// type to delete it.
RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::createHeadless() {
  return std::unique_ptr<RenderSystem>(new RenderSystem(nullptr));
}

std::unique_ptr<RenderSystem> RenderSystem::createGL(std::string& error) {
  auto gl = GlRenderer::create(error);
  if (!gl) return nullptr;
  return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(gl)));
}

int RenderSystem::addOverlay(int order, Overlay draw) {
  int id = nextOverlay_++;
  // upper_bound lands after entries of equal order: adding order 5 to 0, 5, 10 puts it between 5
  // and 10, so ties keep the order they were added in.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  overlays_.insert(at, {id, order, std::move(draw)});
  return id;
}

void RenderSystem::removeOverlay(int id) {
  std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::render() {
  if (!gl_) return;
  stats_ = {};
  const Screen& screen = engine().screen;
  gl_->beginFrame(screen.width, screen.height, stats_);
  gl_->clear(nullptr, {0, 0, 0, 1}, true);  // what no camera covers is black
  std::vector<Camera*> cameras = Camera::allCameras();
  // A stable sort keeps cameras of equal depth in the order allCameras gave them.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) gl_->renderCamera(*c);
  gl_->beginOverlays();
  // An overlay may remove overlays (or itself); run over a copy.
  auto overlays = overlays_;
  // Because of the copy, an overlay removed during this loop may still be called once more, and
  // one added during it first runs in the next frame.
  for (auto& o : overlays) {
    try {
      o.draw(screen.width, screen.height);
    } catch (const std::exception& e) {
      log(std::string("Error in a render overlay: ") + e.what());
    }
    // An overlay may make its own GL calls, so the cached state is dropped and the overlay state
    // set up again for the next one, even after an exception.
    gl_->invalidateCaches();
    gl_->beginOverlays();
    ++stats_.overlays;
  }
  if (!screenshotPath_.empty()) {
    std::string error;
    // Read after the overlays, so they appear in the picture. The path is cleared on failure too,
    // so each request is tried once; a second request before the render replaces the first.
    Picture img = gl_->readScreen();
    if (img.writePng(screenshotPath_, error)) log("Screenshot written to " + screenshotPath_);
    else log("Screenshot failed: " + error);
    screenshotPath_.clear();
  }
}

void RenderSystem::endFrame() {
  DebugDraw::expire(engine().time.time);
  RenderTexture::trimTemporaries();
}

void RenderSystem::sceneActivated(Scene&) {
  // Each scene starts from the default settings, then applies its own.
  RenderSettings::reset();
  if (auto* s = engine().findObjectOfType<SceneRenderSettings>()) s->apply();
}

Picture RenderSystem::readScreen() const { return gl_ ? gl_->readScreen() : Picture{}; }

Picture RenderSystem::readPixels(const RenderTexture& rt) const { return gl_ ? gl_->readPixels(rt) : Picture{}; }

std::vector<std::string> RenderSystem::compileShaders() { return gl_ ? gl_->compileAll() : std::vector<std::string>{}; }

std::string RenderSystem::dialect() const {
  if (!gl_) return "none";
  return gl_->dialect() == ShaderDialect::ES300 ? "GLSL ES 300" : "GLSL 330 core";
}

void RenderSystem::setInstancing(bool on) {
  if (gl_) gl_->setInstancing(on);
}

float RenderSystem::setRenderScale(float setting) {
  if (gl_) gl_->setRenderScale(setting);
  return renderScale();
}

float RenderSystem::renderScale() const { return gl_ ? gl_->renderScale() : 1.0f; }

std::string RenderSystem::rendererName() const { return gl_ ? gl_->rendererName() : std::string(); }

void RenderSystem::requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

}  // namespace orca
