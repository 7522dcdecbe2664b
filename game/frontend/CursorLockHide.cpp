#include "game/frontend/CursorLockHide.hpp"

#include "engine/input/screen_control.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void CursorLockHide::start() { orca::ScreenControl::showCursor(false); }

// A locked pointer cannot reach a popup's buttons, so it is let go while the game is held still
// and while a level's popups wait (its description before the start, its end).
void CursorLockHide::update() {
  GameManager* level = GameManager::Instance;
  bool running = orca::engine().time.timeScale > 0.0f && (!level || level->playing());
  orca::ScreenControl::lockCursor(running);
  if (orca::ScreenControl::cursorVisible() == running) orca::ScreenControl::showCursor(!running);
}

void describe_CursorLockHide() { orca::describe<CursorLockHide>("CursorLockHide"); }

}  // namespace game
