// What the projectile movers share: taking the bullet status's hit effect and making the body
// kinematic at start, and ending a projectile on a wall (hit effect, area damage if its bomb is
// set, removal).
#pragma once
#include "engine/core/engine.hpp"

namespace game::projectile {

// The projectile's hit effect (from its bullet status); its rigid body becomes kinematic.
orca::Ref<orca::GameObject> prepare(orca::GameObject& shot);
// Leaves the hit effect, sets off the bomb if it is enabled, removes the projectile.
void hitWall(orca::GameObject& shot, orca::GameObject* hitEffect);
// Moves the projectile along its own `relativeDirection` at `speed` for one frame.
void fly(orca::GameObject& shot, orca::vec3 relativeDirection, float speed);

}  // namespace game::projectile
