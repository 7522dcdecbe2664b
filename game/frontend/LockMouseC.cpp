/*
 * Sets the pointer state in start() alone; nothing here frees or shows the pointer again
 * afterwards.
 */
#include "game/frontend/LockMouseC.hpp"

#include "engine/input/screen_control.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void LockMouseC::start() {
  orca::ScreenControl::lockCursor(true);
  orca::ScreenControl::showCursor(false);
}

void describe_LockMouseC() { orca::describe<LockMouseC>("LockMouseC"); }

}  // namespace game
