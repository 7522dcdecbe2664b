/*
 * Describes the character and crafting records to the engine's reflection, one block per struct,
 * pairing a field with the name it is known by. Structs that are held by others come before their
 * holders.
 */
#include "game/combat/character_records.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/texture.hpp"

namespace game {

void describe_character_records() {
  orca::describeRecord<TextDialogue>("TextDialogue")
      .field<&TextDialogue::textLine1>("textLine1")
      .field<&TextDialogue::textLine2>("textLine2")
      .field<&TextDialogue::textLine3>("textLine3")
      .field<&TextDialogue::textLine4>("textLine4");
  // `description` is a TextDialogue, which is why that record is described above. The texture
  // header is included for `guiDescription`, since the record header sees Texture as a forward
  // declaration.
  orca::describeRecord<PlayerData>("PlayerData")
      .field<&PlayerData::playerName>("playerName")
      .field<&PlayerData::playerPrefab>("playerPrefab")
      .field<&PlayerData::characterSelectModel>("characterSelectModel")
      .field<&PlayerData::description>("description")
      .field<&PlayerData::guiDescription>("guiDescription");
  orca::describeRecord<HiddenStat>("HiddenStat")
      .field<&HiddenStat::doubleJump>("doubleJump")
      .field<&HiddenStat::drainTouch>("drainTouch")
      .field<&HiddenStat::autoGuard>("autoGuard")
      .field<&HiddenStat::mpReduce>("mpReduce");
  // `itemType` is an ItType, whose names register_combat has described by now. CraftData below
  // uses this record for both its ingredient list and its result.
  orca::describeRecord<Ingredients>("Ingredients")
      .field<&Ingredients::itemId>("itemId")
      .field<&Ingredients::itemType>("itemType")
      .field<&Ingredients::quantity>("quantity");
  orca::describeRecord<CraftData>("CraftData")
      .field<&CraftData::itemName>("itemName")
      .field<&CraftData::ingredient>("ingredient")
      .field<&CraftData::gotItem>("gotItem");
  orca::describeRecord<CraftingButton>("CraftingButton")
      .field<&CraftingButton::itemIcons>("itemIcons")
      .field<&CraftingButton::itemNameText>("itemNameText");
}

}  // namespace game
