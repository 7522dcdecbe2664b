// Copies an object tree: the subtree, its transforms, components and described field values.
#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace orca {

// A copy of `src` and its subtree in `into`, under `parent` (or at its top level). References
// inside the copy point at the copy's own objects and components; references outside stay.
// The copy's root is left inactive, so nothing wakes before the caller has placed it: set its
// active flag (usually to `src.activeSelf()`) when ready. The other objects keep their flags.
GameObject* copyTree(const GameObject& src, Scene& into, Transform* parent);

}  // namespace orca
