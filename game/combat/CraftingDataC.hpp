// The combat level's crafting recipes.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "game/combat/character_records.hpp"

namespace game {

class CraftingDataC : public orca::Component {
 public:
  std::vector<CraftData> craftingData = std::vector<CraftData>(3);
};

void describe_CraftingDataC();

}  // namespace game
