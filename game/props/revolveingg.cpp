/*
 * Turns the rectangle found in start a little further on each update.
 */
#include "game/props/revolveingg.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void revolveingg::start() { rectComponent = orca::RectTransform::of(gameObject()); }

// Scaled by frame time: a 0.02 s frame adds 200 × 0.02 = 4 degrees.
void revolveingg::update() { rectComponent->rotation.z += rotateSpeed * orca::engine().time.deltaTime; }

void describe_revolveingg() { orca::describe<revolveingg>("revolveingg"); }

}  // namespace game
