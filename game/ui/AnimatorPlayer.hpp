// A marker on objects whose animator plays by itself; it does nothing of its own.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class AnimatorPlayer : public orca::Component {};

void describe_AnimatorPlayer();

}  // namespace game
