#include "game/frontend/CursorLockHide.hpp"

#include "engine/input/screen_control.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void CursorLockHide::start() { orca::ScreenControl::showCursor(false); }

void CursorLockHide::update() { orca::ScreenControl::lockCursor(true); }

void describe_CursorLockHide() { orca::describe<CursorLockHide>("CursorLockHide"); }

}  // namespace game
