// The character records of the combat levels: a playable character with its four-line
// description, hidden fight traits, and crafting recipes with their ingredients and buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/item_records.hpp"

namespace game {

struct TextDialogue {
  std::string textLine1, textLine2, textLine3, textLine4;
};

struct PlayerData {
  std::string playerName;
  orca::Ref<orca::GameObject> playerPrefab;
  orca::Ref<orca::GameObject> characterSelectModel;
  TextDialogue description;
  orca::AssetPtr<orca::Texture> guiDescription;
};

struct HiddenStat {
  bool doubleJump = false;
  int drainTouch = 0;
  // The chance in percent that a hit is guarded.
  int autoGuard = 0;
  int mpReduce = 0;
};

struct Ingredients {
  int itemId = 1;
  ItType itemType = ItType::Usable;
  int quantity = 1;
};

struct CraftData {
  std::string itemName;
  std::vector<Ingredients> ingredient = std::vector<Ingredients>(2);
  Ingredients gotItem;
};

struct CraftingButton {
  orca::Ref<orca::Image> itemIcons;
  orca::Ref<orca::Text> itemNameText;
};

void describe_character_records();

}  // namespace game
