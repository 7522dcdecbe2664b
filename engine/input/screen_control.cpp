/*
 * Reads and changes the screen settings held by the engine, and forwards resolution changes to the
 * current input device when there is one. Cursor changes are only stored here; the device picks
 * them up when it polls. Without an engine the setters do nothing and the getters return defaults.
 */
#include "engine/input/screen_control.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace orca {
namespace {

constexpr Resolution kHeadlessDisplay{1920, 1080, 60};

Screen* screen() { return Engine::exists() ? &engine().screen : nullptr; }

InputSource* device() {
  InputSystem* s = InputSystem::current();
  return s ? s->device() : nullptr;
}

}  // namespace

bool ScreenControl::fullScreen() { return screen() && screen()->fullScreen; }

void ScreenControl::setFullScreen(bool on) {
  if (!screen()) return;
  // Going full screen takes the display's own size; leaving it keeps the size already stored.
  Resolution r = on ? currentResolution() : Resolution{screen()->width, screen()->height, 0};
  setResolution(r.width, r.height, on, 0);
}

void ScreenControl::setResolution(int width, int height, bool full, int refreshRate) {
  if (width <= 0 || height <= 0 || refreshRate < 0) {
    log("ScreenControl.setResolution: " + std::to_string(width) + " x " + std::to_string(height) + " at " +
        std::to_string(refreshRate) + " Hz is not a screen mode; nothing changed");
    return;
  }
  Screen* s = screen();
  if (!s) return;
  s->width = width;
  s->height = height;
  s->fullScreen = full;
  // Stored values change first, so a run without a device still sees the new mode.
  if (InputSource* d = device()) d->setResolution({width, height, refreshRate}, full);
}

Resolution ScreenControl::currentResolution() {
  InputSource* d = device();
  return d ? d->displayResolution() : kHeadlessDisplay;
}

void ScreenControl::lockCursor(bool locked) {
  if (Screen* s = screen()) s->cursorLocked = locked;
}
bool ScreenControl::cursorLocked() { return screen() && screen()->cursorLocked; }

void ScreenControl::showCursor(bool visible) {
  if (Screen* s = screen()) s->cursorVisible = visible;
}
// Without an engine the cursor counts as visible.
bool ScreenControl::cursorVisible() { return !screen() || screen()->cursorVisible; }

}  // namespace orca
