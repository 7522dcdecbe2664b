// The hand-over rule of a checkpoint chain, shared by the bare chain checkpoints.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

// Activates the next sibling of `checkpoint` and removes it; does nothing on the last one.
void handOverToNextSibling(orca::GameObject& checkpoint);

}  // namespace game
