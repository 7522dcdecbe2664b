/*
 * Switches on one ring of a list, at start and again whenever ActiveCP() is called.
 */
#include "game/missions/checkpointsScript.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void checkpointsScript::start() { ActiveCP(); }

// at() throws when the index is outside the list; a negative index becomes a huge size_t and
// throws too.
void checkpointsScript::ActiveCP() { checkpoints.at(static_cast<size_t>(index))->setActive(true); }

void describe_checkpointsScript() {
  orca::describe<checkpointsScript>("checkpointsScript")
      .field<&checkpointsScript::checkpoints>("checkpoints")
      .field<&checkpointsScript::index>("index")
      .op("ActiveCP", &checkpointsScript::ActiveCP);
}

}  // namespace game
