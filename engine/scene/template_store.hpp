// What the scene loader needs from the template registry beyond its public face.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/load_error.hpp"

namespace orca::detail {

// The prototype to copy for a template instance; null with `error` set when the template is
// unknown, has errors, or is being built (it would contain itself).
GameObject* templateForInstance(std::string_view name, std::string& error);

// Builds a template file's object into `into` (a scene that is not live); null on errors.
// `rootOut`, when given, is set as soon as the root exists (before references resolve).
GameObject* buildTemplate(std::string_view text, const std::string& file, Scene& into, LoadErrors& errors,
                          GameObject** rootOut = nullptr);

}  // namespace orca::detail
