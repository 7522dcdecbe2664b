// Texts the missions write to the developer log.
#pragma once
#include <string>

#include "engine/core/math.hpp"

namespace game {

// A rotation in its default text form: "(x, y, z, w)" with one decimal each.
std::string rotationText(orca::quat q);

}  // namespace game
