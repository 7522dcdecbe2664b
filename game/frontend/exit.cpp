/*
 * Switches its object off without destroying it, so PopupButton::Open() can show it again.
 */
#include "game/frontend/exit.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void exit::exitt() { gameObject().setActive(false); }

void describe_exit() { orca::describe<exit>("exit").op("exitt", &exit::exitt); }

}  // namespace game
