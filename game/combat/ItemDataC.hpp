// The combat level's item definitions: usable items and equipment.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "game/combat/item_records.hpp"

namespace game {

class ItemDataC : public orca::Component {
 public:
  std::vector<Usable> usableItem = std::vector<Usable>(3);
  std::vector<Equip> equipment = std::vector<Equip>(3);
};

void describe_ItemDataC();

}  // namespace game
