/*
 * Reacts only to a collider tagged "banana", and clears the timer flag before reporting success,
 * so the level is won with its timer already off.
 */
#include "game/level/outcome/ballcol.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void ballcol::onTriggerEnter(orca::Collider& other) {
  if (!story::tagged(other, "banana")) return;
  story::cue(ped, "bana");
  orca::must(LevelManager::instance).UseTimer = false;
  story::succeed();
}

void describe_ballcol() { orca::describe<ballcol>("ballcol").field<&ballcol::ped>("ped"); }

}  // namespace game
