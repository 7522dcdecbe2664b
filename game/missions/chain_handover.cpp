/*
 * Steps a chain along, taking the order of the parent's children as the order of the checkpoints.
 */
#include "game/missions/chain_handover.hpp"

namespace game {

void handOverToNextSibling(orca::GameObject& checkpoint) {
  orca::Transform* parent = checkpoint.transform().parent();
  if (!parent || parent->childCount() < 2) return;
  // Index 1 is the follower only while the finished checkpoint is child 0, so finished ones have
  // to leave the parent.
  parent->child(1)->gameObject().setActive(true);
  orca::engine().destroy(&checkpoint);
}

}  // namespace game
