/*
 * Detaches its object from any parent, marks it to outlive scene loads, and checks the player
 * reference each frame to know when to destroy itself.
 */
#include "game/props/Unparent.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void Unparent::start() {
  transform().setParent(nullptr, true);
  // The tag lookup runs only if no player was assigned.
  if (!player) player = orca::engine().findWithTag("Player");
  orca::engine().dontDestroyOnLoad(&gameObject());
}

void Unparent::update() {
  if (!player) orca::engine().destroy(&gameObject());
}

void describe_Unparent() { orca::describe<Unparent>("Unparent").field<&Unparent::player>("player"); }

}  // namespace game
