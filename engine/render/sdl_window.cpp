// The game window on SDL2: a window with a desktop GL 3.3 core (or GLES 3.0) context loaded
// through libepoxy, vsync, full-screen switching. Event polling belongs to the input backend.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/render/window.hpp"

namespace orca {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool video = false;  // this window started SDL's video subsystem (counted by SDL)
};

// Whatever has been acquired is recorded in impl_ as it succeeds, so a plain return of null after
// w exists lets ~Window undo exactly that part. The error text is written only on the failing
// paths.
std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // SDL keeps these attributes outside the window and reads them while creating it, so they have
  // to come before SDL_CreateWindow. The reset drops values left by an earlier window.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, o.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, o.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Window> w(new Window());
  w->impl_ = std::make_unique<Impl>();
  // Set before the window is attempted, so the early returns below still balance SDL_InitSubSystem
  // through the destructor.
  w->impl_->video = true;
  w->impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(o.width, 1), std::max(o.height, 1), flags);
  if (!w->impl_->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->impl_->context = SDL_GL_CreateContext(w->impl_->window);
  if (!w->impl_->context) {
    error = std::string("cannot create a ") + (o.gles ? "GLES 3.0" : "GL 3.3 core") + " context: " + SDL_GetError();
    return nullptr;
  }
  // The swap interval applies to the current context, and epoxy_is_desktop_gl asks the current
  // context too, so this has to come first.
  SDL_GL_MakeCurrent(w->impl_->window, w->impl_->context);
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  w->fullScreen_ = o.fullScreen;
  // Taken from the context actually obtained rather than from o.gles.
  w->gles_ = !epoxy_is_desktop_gl();
  return w;
}

// Tears down in reverse order: the context needs its window, and both need the video subsystem.
Window::~Window() {
  if (!impl_) return;
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::swap() { SDL_GL_SwapWindow(impl_->window); }

int Window::drawableWidth() const {
  int w = 0, h = 0;
  // Asks for pixels, which can outnumber the window's own units because the window allows high
  // DPI.
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

void Window::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  // The flag follows SDL's success, so after a failed switch the same request is tried again
  // instead of being skipped as already done.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = on;
}

std::string Window::glVersion() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // glGetString can return null, for instance on an error, and a std::string must not be built
  // from a null pointer.
  return v ? v : "";
}

std::string Window::glRenderer() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return v ? v : "";
}

}  // namespace orca
