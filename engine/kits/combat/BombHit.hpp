// The bomb setting of a projectile: when enabled, its hit damages every opposing collider
// within `bombRadius` once and leaves `bombEffect`.
#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace orca {

struct BombHit {
  bool enable = false;
  Ref<GameObject> bombEffect;
  float bombRadius = 20.0f;
};

void describe_BombHit();

}  // namespace orca
