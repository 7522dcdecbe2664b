/*
 * Reads the target's position afresh on each update, so a moving target is followed; without one
 * the rotation stays as it was.
 */
#include "game/level/outcome/lookatplayer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void lookatplayer::update() {
  if (!player) return;
  transform().lookAt(player->transform().position());
}

void describe_lookatplayer() { orca::describe<lookatplayer>("lookatplayer").field<&lookatplayer::player>("player"); }

}  // namespace game
