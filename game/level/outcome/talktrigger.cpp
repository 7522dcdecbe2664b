/*
 * Filters trigger entries by the "Player" tag and forwards a match as a "talk" cue; repeat entries
 * cue it again.
 */
#include "game/level/outcome/talktrigger.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void talktrigger::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) story::cue(dummy, "talk");
}

void describe_talktrigger() { orca::describe<talktrigger>("talktrigger").field<&talktrigger::dummy>("dummy"); }

}  // namespace game
