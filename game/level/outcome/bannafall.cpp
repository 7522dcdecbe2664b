/*
 * Plays a one-time ending: `a` starts false, is set at the end of the first matching entry, and
 * turns away later ones before their tag is even looked at.
 */
#include "game/level/outcome/bannafall.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void bannafall::onTriggerEnter(orca::Collider& other) {
  if (a || !story::tagged(other, "banana")) return;
  story::cue(myPlayer, "bana");
  evcam->setActive(true);
  story::succeed();
  sucesssound->setActive(true);
  a = true;
}

void describe_bannafall() {
  orca::describe<bannafall>("bannafall")
      .field<&bannafall::myPlayer>("myPlayer")
      .field<&bannafall::sucesssound>("sucesssound")
      .field<&bannafall::a>("a")
      .field<&bannafall::evcam>("evcam");
}

}  // namespace game
