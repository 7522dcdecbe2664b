/*
 * Finds the player by tag and pays out once at start; without a player or a status on it, nothing
 * is given.
 */
#include "game/combat/GainEXPC.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void GainEXPC::start() {
  player = orca::engine().findWithTag("Player");
  orca::GameObject* p = player.get();
  if (!p) return;
  if (orca::Status* s = p->getComponent<orca::Status>()) s->GainEXP(expGain);
}

void describe_GainEXPC() { orca::describe<GainEXPC>("GainEXPC").field<&GainEXPC::expGain>("expGain"); }

}  // namespace game
