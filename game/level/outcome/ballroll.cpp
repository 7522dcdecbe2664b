/*
 * Filters entries by the "banana" tag, then runs the whole ending in one call: the cue to `ped`,
 * the `laugh` object, and success last.
 */
#include "game/level/outcome/ballroll.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void ballroll::onTriggerEnter(orca::Collider& other) {
  if (!story::tagged(other, "banana")) return;
  story::cue(ped, "bana");
  laugh->setActive(true);
  story::succeed();
}

void describe_ballroll() {
  orca::describe<ballroll>("ballroll")
      .field<&ballroll::ped>("ped")
      .field<&ballroll::moral>("moral")
      .field<&ballroll::laugh>("laugh");
}

}  // namespace game
