/*
 * Exchanges two figures when a matching collider enters. There is no exit handler, so leaving the
 * patch does not undo the swap.
 */
#include "game/level/outcome/slip.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void slip::onTriggerEnter(orca::Collider& other) {
  if (!story::tagged(other, "b")) return;
  walkingplayer->setActive(false);
  sliperplayer->setActive(true);
}

void describe_slip() {
  orca::describe<slip>("slip").field<&slip::sliperplayer>("sliperplayer").field<&slip::walkingplayer>("walkingplayer");
}

}  // namespace game
