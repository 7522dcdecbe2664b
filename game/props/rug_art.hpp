// Generated art of the home: the "rug" texture, a woven rug with a two-stripe border and a
// diamond in the middle, in a border colour and a field colour.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace game::art {

// The rug's pixels, `size` × `size` RGBA, row by row.
std::vector<uint8_t> rugPixels(int size, orca::Color border, orca::Color field);

void registerRugArt();

}  // namespace game::art
