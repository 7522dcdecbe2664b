#include "app/window_loop.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/gl_driver_leaks.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kScreenshotDelta = 1.0f / 60.0f;

bool writeScreenshot(const orca::RenderSystem& render, const std::string& path) {
  std::string error;
  orca::Picture img = render.readScreen();
  if (!img.writePng(path, error)) {
    std::fprintf(stderr, "orca: screenshot failed: %s\n", error.c_str());
    return false;
  }
  std::fprintf(stderr, "orca: screenshot of %dx%d written to %s\n", img.width, img.height, path.c_str());
  return true;
}

// Keeps the engine's screen values and the window in step: size from the drawable, full
// screen from what the game last asked for.
void syncScreen(orca::Engine& engine, orca::Window& window, bool& lastFullScreen) {
  engine.screen.width = window.drawableWidth();
  engine.screen.height = window.drawableHeight();
  if (engine.screen.fullScreen != lastFullScreen) {
    lastFullScreen = engine.screen.fullScreen;
    window.setFullScreen(lastFullScreen);
  }
}

}  // namespace

int playWindow(const Options& o, const std::function<bool(orca::Engine&)>& start) {
  const auto launched = Clock::now();
  std::string error;
  orca::WindowOptions wo;
  wo.hidden = o.screenshot.has_value();
  wo.vsync = !o.screenshot;
  auto window = orca::Window::open(wo, error);
  if (!window) {
    std::fprintf(stderr, "orca: %s\n", error.c_str());
    return 1;
  }
  keepGlDriverLoaded();
  orca::Engine engine;
  engine.screen.width = window->drawableWidth();
  engine.screen.height = window->drawableHeight();
  if (!start(engine)) return 1;
  auto* render = engine.system<orca::RenderSystem>();
  if (!render || render->headless()) {
    std::fprintf(stderr, "orca: the renderer did not start on %s (%s)\n", window->glVersion().c_str(),
                 window->glRenderer().c_str());
    return 1;
  }
  std::optional<long> frames = o.frames;
  if (o.screenshot && !frames && !o.seconds) frames = 1;
  bool fullScreen = engine.screen.fullScreen;
  long frame = 0;
  auto last = Clock::now();
  while (!engine.quitRequested()) {
    if (frames && frame >= *frames) break;
    if (o.seconds && engine.time.time >= *o.seconds) break;
    syncScreen(engine, *window, fullScreen);
    auto now = Clock::now();
    // Screenshots and recordings run at a fixed step, so what they show or replay is repeatable.
    const bool fixed = o.screenshot || o.record;
    float delta = fixed ? kScreenshotDelta : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.step(delta);
    ++frame;
    const bool ending = (frames && frame >= *frames) || engine.quitRequested() ||
                        (o.seconds && engine.time.time >= *o.seconds);
    // The picture is read before the swap, while the back buffer still holds it.
    if (o.screenshot && ending && !writeScreenshot(*render, *o.screenshot)) return 1;
    window->swap();
    if (frame == 1 && o.profileStartup)
      std::printf("startup: %.1f ms to the first frame\n",
                  std::chrono::duration<double, std::milli>(Clock::now() - launched).count());
    // Pace to the target frame rate when one is set (vsync paces the rest).
    if (!o.screenshot && engine.screen.targetFrameRate > 0) {
      auto next = now + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(1.0 / engine.screen.targetFrameRate));
      std::this_thread::sleep_until(next);
    }
  }
  if (o.screenshot && frame == 0) {
    std::fprintf(stderr, "orca: no frame was rendered, so there is no screenshot\n");
    return 1;
  }
  return 0;
}

}  // namespace app
