// The combat level's playable characters.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "game/combat/character_records.hpp"

namespace game {

class CharacterDataC : public orca::Component {
 public:
  std::vector<PlayerData> player = std::vector<PlayerData>(3);
};

void describe_CharacterDataC();

}  // namespace game
