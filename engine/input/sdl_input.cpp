// SDL2 input source: the program's single SDL event pump. Turns keyboard, mouse, touch,
// game-controller and text events into input state, ends the run on SDL_QUIT, keeps
// engine().screen's size in step with the window, and applies cursor and screen-mode changes.
#include "engine/input/sdl_input.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace orca {
namespace {

// SDL's codes for lower-case letters and digits are their ASCII values, as in KeyCode, so they
// convert by a cast: 'h' is 104 in both. Other keys are mapped one by one or by range, and a key
// with no counterpart gives no value, which makes the caller ignore the event.
std::optional<KeyCode> fromSdl(SDL_Keycode k) {
  if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return static_cast<KeyCode>(k);
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_MENU: case SDLK_APPLICATION: return KeyCode::Menu;
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    default: break;
  }
  // SDL numbers F1 to F12 and F13 onwards in two separate runs, so each needs its own base. F5
  // gives 270 + 4 = 274.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= SDLK_F13 && k <= SDLK_F15) return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (k - SDLK_F13));
  // SDL places keypad 0 after keypad 9, so the run starts at 1 and 0 is tested by itself.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  if (k == SDLK_KP_0) return KeyCode::Keypad0;
  return std::nullopt;
}

// Buttons that are not listed give no value and are ignored by handle.
std::optional<KeyCode> padButton(Uint8 b) {
  static const std::map<int, KeyCode> m = {
      {SDL_CONTROLLER_BUTTON_A, KeyCode::PadA}, {SDL_CONTROLLER_BUTTON_B, KeyCode::PadB},
      {SDL_CONTROLLER_BUTTON_X, KeyCode::PadX}, {SDL_CONTROLLER_BUTTON_Y, KeyCode::PadY},
      {SDL_CONTROLLER_BUTTON_BACK, KeyCode::PadBack}, {SDL_CONTROLLER_BUTTON_GUIDE, KeyCode::PadGuide},
      {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart}, {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::PadLeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, KeyCode::PadRightStick},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::PadLeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::PadRightShoulder},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::PadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::PadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::PadRight},
  };
  auto it = m.find(b);
  return it == m.end() ? std::nullopt : std::optional<KeyCode>(it->second);
}

// SDL counts left, middle, right as 1, 2, 3, whereas the pointer key codes put right before
// middle, so subtracting 1 would swap those two. Returns -1 for buttons beyond the five that have
// key codes.
int mouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// Owns the opened controllers and one reference to the SDL subsystems it was given. poll first
// brings the cursor in line with the engine's screen settings, then drains SDL's event queue
// through handle, which writes to the InputState or the engine's screen.
class SdlInput final : public InputSource {
 public:
  // The subsystems must already be initialised; the destructor shuts down exactly these.
  explicit SdlInput(Uint32 subsystems) : subsystems_(subsystems) {}
  ~SdlInput() override {
    // Controllers have to be closed while their subsystem is still running, so this comes before
    // SDL_QuitSubSystem.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(subsystems_);
  }

  void poll(InputState& state) override {
    // Done before reading events, so that locked_ already has this frame's value when mouse events
    // are interpreted.
    applyCursor();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(state, e);
  }

  // Chooses between three modes: a window of the given size, borderless full screen when the size
  // equals the desktop's, and a real display mode change for other sizes. Does nothing without a
  // window.
  void setResolution(const Resolution& r, bool full) override {
    SDL_Window* w = window();
    if (!w) return;
    if (!full) {
      SDL_SetWindowFullscreen(w, 0);
      SDL_SetWindowSize(w, r.width, r.height);
      return;
    }
    Resolution desk = displayResolution();
    // No mode switch is needed at the desktop's own size; the requested refresh rate plays no part
    // in this case.
    if (r.width == desk.width && r.height == desk.height) {
      SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    // Pixel format and a refresh rate of 0 leave the choice to SDL, which looks for the closest
    // mode at least as large as requested. If there is none, the window keeps its earlier display
    // mode and full screen is still attempted. A negative display index means an error and falls
    // back to display 0.
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, r.width, r.height, r.refreshRate, nullptr}, got;
    if (SDL_GetClosestDisplayMode(std::max(SDL_GetWindowDisplayIndex(w), 0), &want, &got))
      SDL_SetWindowDisplayMode(w, &got);
    if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN) != 0)
      log(std::string("Full screen at ") + std::to_string(r.width) + " x " + std::to_string(r.height) +
          " failed: " + SDL_GetError());
  }

  // Reports the desktop's mode, not a mode the window has switched to, so setResolution can
  // compare against it while already in full screen. Without video it returns the same 1920 x 1080
  // at 60 Hz as a headless run.
  Resolution displayResolution() const override {
    SDL_DisplayMode m;
    SDL_Window* w = window();
    int display = w ? std::max(SDL_GetWindowDisplayIndex(w), 0) : 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(display, &m) != 0) return {1920, 1080, 60};
    return {m.w, m.h, m.refresh_rate};
  }

 private:
  // Tries the window that last sent a window or motion event, then the one with the current GL
  // context, then SDL's first window. windowId_ is 0 before any such event, which matches no
  // window. May return null.
  SDL_Window* window() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId_)) return w;
    if (SDL_Window* w = SDL_GL_GetCurrentWindow()) return w;
    return SDL_GetWindowFromID(1);
  }

  // Window pixels per window coordinate (high-density displays), and the height in pixels.
  void metrics(float& sx, float& sy, float& heightPx) const {
    // These defaults stand when there is no window or when it reports an empty size, which also
    // keeps the divisions below away from zero.
    sx = sy = 1.0f;
    heightPx = static_cast<float>(engine().screen.height);
    SDL_Window* w = window();
    if (!w) return;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
      // A 1280 x 720 window drawn with 2560 x 1440 pixels gives a scale of 2 on both axes.
      sx = static_cast<float>(pw) / static_cast<float>(ww);
      sy = static_cast<float>(ph) / static_cast<float>(wh);
      heightPx = static_cast<float>(ph);
    }
  }

  // SDL measures y down from the top, the engine up from the bottom. With a scale of 2 and a
  // height of 1440 pixels, a window y of 100 becomes 1440 - 200 = 1240.
  vec2 toPixels(int x, int y) const {
    float sx, sy, h;
    metrics(sx, sy, h);
    return {static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
  }

  // Calls SDL only when a setting differs from the value last passed on. While video is not
  // running the remembered values are left alone, so a pending change is applied once it is.
  void applyCursor() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    const Screen& s = engine().screen;
    if (s.cursorVisible != visible_) {
      SDL_ShowCursor(s.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
      visible_ = s.cursorVisible;
    }
    if (s.cursorLocked != locked_) {
      SDL_SetRelativeMouseMode(s.cursorLocked ? SDL_TRUE : SDL_FALSE);
      locked_ = s.cursorLocked;
    }
  }

  void handle(InputState& st, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: engine().quit(); break;
      case SDL_WINDOWEVENT: windowEvent(e.window); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key makes the system send further key-down events; only the first is a press.
        if (e.key.repeat) break;
        if (auto k = fromSdl(e.key.keysym.sym)) st.setKey(*k, e.type == SDL_KEYDOWN);
        break;
      // Text arrives apart from the key events, as UTF-8 with keyboard layout and shift already
      // applied.
      case SDL_TEXTINPUT: st.addText(e.text.text); break;
      case SDL_MOUSEMOTION: mouseMotion(st, e.motion); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches are handled as touches
        int b = mouseButton(e.button.button);
        if (b < 0) break;
        // Moves the pointer before the button changes, so the press lands where the click was. A
        // locked pointer moves only by relative motion, and must not jump to window coordinates
        // here.
        if (!locked_) st.pointerMoveTo(toPixels(e.button.x, e.button.y));
        st.setKey(mouseKey(b), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With reversed scrolling the system delivers opposite signs; multiplying by -1 restores
        // the usual direction.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        st.scroll(vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: finger(st, e.tfinger); break;
      // The same field means two things: a device index when a controller is added, an instance id
      // when it is removed.
      case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
      case SDL_CONTROLLERAXISMOTION: padAxis(st, e.caxis); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto k = padButton(e.cbutton.button)) st.setKey(*k, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      default: break;
    }
  }

  // Any window event updates windowId_, but only the size events go on to change the screen
  // values.
  void windowEvent(const SDL_WindowEvent& w) {
    windowId_ = w.windowID;
    if (w.event != SDL_WINDOWEVENT_SIZE_CHANGED && w.event != SDL_WINDOWEVENT_RESIZED) return;
    int pw = w.data1, ph = w.data2;
    // The event carries the size in window coordinates, which differs from pixels on high-density
    // displays. It serves only as a fallback when the window can't be found.
    if (SDL_Window* win = SDL_GetWindowFromID(w.windowID)) SDL_GetWindowSizeInPixels(win, &pw, &ph);
    // An empty size is ignored, so the engine keeps its last usable width and height.
    if (pw > 0 && ph > 0) {
      engine().screen.width = pw;
      engine().screen.height = ph;
    }
    // SDL's borderless full-screen flag includes the plain full-screen bit, so this test holds for
    // both kinds.
    if (SDL_Window* win = SDL_GetWindowFromID(w.windowID))
      engine().screen.fullScreen = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  void mouseMotion(InputState& st, const SDL_MouseMotionEvent& m) {
    // Mouse events that SDL makes from touches are dropped; the finger events already cover them.
    if (m.which == SDL_TOUCH_MOUSEID) return;
    windowId_ = m.windowID;
    // With the cursor locked only the distance moved matters. At a scale of 2, a motion of 3 right
    // and 5 down becomes (6, -10).
    if (locked_) {
      float sx, sy, h;
      metrics(sx, sy, h);
      st.pointerMoveBy(vec2{static_cast<float>(m.xrel) * sx, -static_cast<float>(m.yrel) * sy});
      return;
    }
    st.pointerMoveTo(toPixels(m.x, m.y));
  }

  // Touch positions come as fractions of the window, measured from the top-left. On a 1920 x 1080
  // screen (0.25, 0.25) becomes (480, 810).
  void finger(InputState& st, const SDL_TouchFingerEvent& f) {
    float w = static_cast<float>(engine().screen.width), h = static_cast<float>(engine().screen.height);
    vec2 p{f.x * w, (1.0f - f.y) * h};
    TouchPhase ph = f.type == SDL_FINGERDOWN ? TouchPhase::Began
                    : f.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved;
    // Finger ids are unique per touch device; mix the device in so two devices never collide.
    int64_t id = static_cast<int64_t>(f.fingerId) ^ (static_cast<int64_t>(f.touchId) << 32);
    st.touch(id, ph, p);
  }

  void openPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
      log(std::string("Game controller ") + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
      return;
    }
    // Stored by instance id, because the removal event carries that id and not the device index
    // used to open the controller.
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
  }

  void closePad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    // A controller that failed to open was never stored, so its removal is ignored.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
  }

  static void padAxis(InputState& st, const SDL_ControllerAxisEvent& a) {
    // The raw range is -32768 to 32767, so the lowest value divides to slightly below -1 and needs
    // the clamp.
    float v = std::clamp(static_cast<float>(a.value) / 32767.0f, -1.0f, 1.0f);
    switch (a.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX: st.setPadAxis(PadAxis::LeftX, v); break;
      case SDL_CONTROLLER_AXIS_LEFTY: st.setPadAxis(PadAxis::LeftY, -v); break;  // SDL's y points down
      case SDL_CONTROLLER_AXIS_RIGHTX: st.setPadAxis(PadAxis::RightX, v); break;
      case SDL_CONTROLLER_AXIS_RIGHTY: st.setPadAxis(PadAxis::RightY, -v); break;
      // Only the two sticks are read; trigger axes end up here and change nothing.
      default: break;
    }
  }

  Uint32 subsystems_;
  // Open controllers by instance id, closed on removal or by the destructor.
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  Uint32 windowId_ = 0;
  // The cursor state last given to SDL. The starting values match SDL's own defaults, a visible
  // and free cursor, so nothing is sent until the engine asks for something else.
  bool visible_ = true;
  bool locked_ = false;
};

}  // namespace

// Tries events together with game controllers, then events alone, so a controller failure costs
// only the controllers. The source is told which subsystems were started so that it shuts down the
// same ones. If both attempts fail it returns null and, when error is not null, stores SDL's
// message there.
std::unique_ptr<InputSource> makeSdlInput(std::string* error) {
  // Touches reach us as touches; the flag in Input decides whether they also act as the pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0)
    return std::make_unique<SdlInput>(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  log(std::string("Game controllers are not available: ") + SDL_GetError());
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) return std::make_unique<SdlInput>(SDL_INIT_EVENTS);
  if (error) *error = std::string("SDL input could not start: ") + SDL_GetError();
  return nullptr;
}

}  // namespace orca
