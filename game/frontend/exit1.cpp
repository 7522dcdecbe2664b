/*
 * Sets timeScale to 1 whatever it was before, so a slowed game also returns to full speed.
 */
#include "game/frontend/exit1.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void exit1::exitt() {
  gameObject().setActive(false);
  orca::engine().time.timeScale = 1.0f;
}

void describe_exit1() { orca::describe<exit1>("exit1").op("exitt", &exit1::exitt); }

}  // namespace game
