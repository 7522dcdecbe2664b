// The renderer as a frame-loop backend: each frame it draws every active camera by depth
// (skipping cameras that are disabled or on inactive objects), runs each camera's full-screen
// passes in component order, then calls the overlays (UI canvases, developer tools) in order.
// The headless form draws nothing and costs nothing; overlays are not called there.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/render/picture.hpp"

namespace orca {

class RenderTexture;
class GlRenderer;

// What the last frame cost, for tests and benchmarks.
struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int culled = 0;            // mesh renderers (and pieces of large meshes) outside every camera's view
  int materialChanges = 0;   // material bound anew between draws
  int shaderChanges = 0;     // program bound anew between draws
  int meshUploads = 0;       // vertex data sent to the GPU (new or changed meshes only)
  int textureUploads = 0;
  int passes = 0;            // full-screen passes run
  int instancedDraws = 0;    // draw calls that drew many copies of one mesh
  int instances = 0;         // mesh copies drawn by them
  int overlays = 0;
};

class RenderSystem : public System {
 public:
  using Overlay = std::function<void(int width, int height)>;

  // No drawing at all (headless runs and logic tests).
  static std::unique_ptr<RenderSystem> createHeadless();
  // Draws with the GL context current on this thread (see Window); null with `error` when the
  // context cannot run the renderer (too old, shaders fail).
  static std::unique_ptr<RenderSystem> createGL(std::string& error);
  ~RenderSystem() override;

  bool headless() const { return !gl_; }

  // Overlays run after all cameras and their passes, lowest order first (equal orders in the
  // order they were added), with the window's framebuffer bound, its full size as viewport,
  // no depth test and alpha blending. Width and height are the drawable size in pixels.
  int addOverlay(int order, Overlay draw);
  void removeOverlay(int id);

  // Reads back the picture of the last rendered frame (empty when headless).
  Picture readScreen() const;
  // Reads back a render texture's colour (empty when headless).
  Picture readPixels(const RenderTexture& rt) const;
  // Writes the frame after the next render to a PNG; the result is logged.
  void requestScreenshot(std::string path);

  const FrameStats& stats() const { return stats_; }
  // Compiles and links every shader (built-in and added) in this context's dialect; returns
  // one line per failure ("name: compiler log"). Empty when all build, or when headless.
  std::vector<std::string> compileShaders();
  // "GLSL 330 core" or "GLSL ES 300" (or "none" when headless).
  std::string dialect() const;
  // Repeated meshes are drawn instanced unless this is switched off (for comparisons).
  void setInstancing(bool on);
  // Cameras drawing to the screen draw the world at this share of their pixels and stretch
  // it over the screen in their last pass; overlays stay at full size. 0 or less picks it for
  // the GL renderer in use (see RenderScale); values are kept within RenderScale::kMin..1.
  // Starts at 1. Returns the scale now in force (1 when headless).
  float setRenderScale(float setting);
  float renderScale() const;
  // The GL_RENDERER string of the driver ("" when headless).
  std::string rendererName() const;

  void render() override;
  void endFrame() override;
  void sceneActivated(Scene& scene) override;

 private:
  explicit RenderSystem(std::unique_ptr<GlRenderer> gl);
  struct OverlayEntry {
    int id;
    int order;
    Overlay draw;
  };

  std::unique_ptr<GlRenderer> gl_;
  std::vector<OverlayEntry> overlays_;
  int nextOverlay_ = 1;
  std::string screenshotPath_;
  FrameStats stats_;
};

}  // namespace orca
