/*
 * Enter and exit work as a pair, writing true and then false to one flag; the entering collider is
 * only tested, and the cue goes to `myplayer`.
 */
#include "game/level/outcome/ballmove.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void ballmove::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) story::cueBool(myplayer, "pushball", true);
}

void ballmove::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) story::cueBool(myplayer, "pushball", false);
}

void describe_ballmove() { orca::describe<ballmove>("ballmove").field<&ballmove::myplayer>("myplayer"); }

}  // namespace game
