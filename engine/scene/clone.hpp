// Copies an object tree into a given scene (used while a scene is being built, when the
// engine's own copy would put it in the running scene).
#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace orca {

// A copy of `src` and its subtree in `into`, under `parent` (or at its top level), with the
// same active flags, transforms, components and field values. References inside the copy
// point at the copy's own objects and components; references outside stay.
GameObject* cloneInto(const GameObject& src, Scene& into, Transform* parent);

}  // namespace orca
