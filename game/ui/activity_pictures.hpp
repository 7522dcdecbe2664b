// The classroom's picture cards, drawn in code: sea animals (fish, orca, starfish, crab,
// jellyfish, turtle, octopus, shell) and rubbish (bottle, can, bag, tyre), each in its own
// colours on a pale card. Registered as the sprite generator "seapicture":
//
//   - {kind: sprite, name: CardCrab, generator: seapicture, parameters: {picture: crab, size: 192}}
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

const std::vector<std::string>& seaPictures();
// RGBA pixels, row 0 at the top; empty for an unknown picture or a size outside 16..1024.
std::vector<uint8_t> drawSeaPicture(std::string_view picture, int size);

void registerSeaPictures();

}  // namespace game::art
