// The game window with its GL context (SDL2 underneath; no SDL type is visible here).
// Landscape 1280×720 by default, resizable, vsync, desktop GL 3.3 core or GLES 3.0.
// It does not poll events: the input backend pumps SDL's queue each frame.
#pragma once
#include <memory>
#include <string>

namespace orca {

struct WindowOptions {
  std::string title = "Orca";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullScreen = false;
  bool hidden = false;  // tests and screenshots
  bool vsync = true;
  bool gles = false;    // a GLES 3.0 context instead of desktop GL 3.3 core
};

class Window {
 public:
  // Opens the window and makes its context current; null with `error` when it cannot.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void swap();
  int drawableWidth() const;
  int drawableHeight() const;
  void setFullScreen(bool on);
  bool fullScreen() const { return fullScreen_; }
  bool gles() const { return gles_; }
  // "4.5 (Core Profile) Mesa ..." and the like.
  std::string glVersion() const;
  std::string glRenderer() const;

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool fullScreen_ = false;
  bool gles_ = false;
};

}  // namespace orca
