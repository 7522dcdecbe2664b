// The underwater look's assets, made in code: the shaders of the two water passes
// ("Hidden/ScreenFlowRipple", "Hidden/ScreenWaterDistortion") and of the sea itself
// ("Underwater/Caustics" for the floor and rocks, "Underwater/Sway" for kelp,
// "Underwater/Surface" for the water surface seen from below), and the texture generators
// "waterdrops", "caustics" and "strand" (a line's glow across its width, {size: 64}):
//
//   - kind: texture
//     name: CornerDropsNormal
//     generator: waterdrops
//     parameters: {pattern: corner, map: normal, size: 256, drops: 60, seed: 3}   # splatter; relief
//   - kind: texture
//     name: Caustics
//     generator: caustics
//     parameters: {size: 256, cells: 6, seed: 5}
#pragma once
#include <cstdint>
#include <vector>

namespace game::art {

enum class DropPattern { Corner, Splatter };

// Heights of a drop field, 0 (dry) to 1 (a drop's top), `size` × `size`, row 0 at the top.
std::vector<float> dropHeights(DropPattern pattern, int size, int drops, uint32_t seed);
// A tileable web of bright lines, 0..1, `size` × `size`, from `cells` × `cells` cells.
std::vector<float> causticPattern(int size, int cells, uint32_t seed);

// Adds the shaders and registers the texture generators.
void registerUnderwaterArt();

}  // namespace game::art
