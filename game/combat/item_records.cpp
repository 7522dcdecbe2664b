/*
 * Describes resistances, usable items and equipment to the engine's reflection. Equipment is
 * split: the part with textures is filled in here and the part with animation clips in
 * record_clips.cpp, both through one builder. This keeps the two clashing asset headers out of the
 * same source file.
 */
#include "game/combat/item_records.hpp"

#include "engine/audio/sound_clip.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/sprite.hpp"
#include "game/combat/skill_records.hpp"

namespace game {

namespace {
// Complete in one function because Usable holds a texture and a sprite but no animation clip.
void describeUsable() {
  orca::describeRecord<Usable>("Usable")
      .field<&Usable::itemName>("itemName")
      .field<&Usable::icon>("icon")
      .field<&Usable::iconSprite>("iconSprite")
      .field<&Usable::spriteColor>("spriteColor")
      .field<&Usable::model>("model")
      .field<&Usable::description>("description")
      .field<&Usable::description2>("description2")
      .field<&Usable::description3>("description3")
      .field<&Usable::price>("price")
      .field<&Usable::hpRecover>("hpRecover")
      .field<&Usable::mpRecover>("mpRecover")
      .field<&Usable::atkPlus>("atkPlus")
      .field<&Usable::defPlus>("defPlus")
      .field<&Usable::matkPlus>("matkPlus")
      .field<&Usable::mdefPlus>("mdefPlus")
      .field<&Usable::unusable>("unusable")
      .field<&Usable::sendMsg>("sendMsg");
}

// Adds to a builder the caller has opened rather than opening a record itself. A new Equip field
// that holds a texture belongs here; one that holds a clip goes into describeEquipMoves.
void describeEquipLooks(orca::RecordBuilder<Equip>& r) {
  r.field<&Equip::itemName>("itemName")
      .field<&Equip::icon>("icon")
      .field<&Equip::iconSprite>("iconSprite")
      .field<&Equip::spriteColor>("spriteColor")
      .field<&Equip::model>("model")
      .field<&Equip::assignAllWeapon>("assignAllWeapon")
      .field<&Equip::canBlock>("canBlock")
      .field<&Equip::description>("description")
      .field<&Equip::description2>("description2")
      .field<&Equip::description3>("description3")
      .field<&Equip::price>("price")
      .field<&Equip::weaponType>("weaponType")
      .field<&Equip::attack>("attack")
      .field<&Equip::defense>("defense")
      .field<&Equip::magicAttack>("magicAttack")
      .field<&Equip::magicDefense>("magicDefense")
      .field<&Equip::hpBonus>("hpBonus")
      .field<&Equip::mpBonus>("mpBonus")
      .field<&Equip::EquipmentType>("EquipmentType")
      .field<&Equip::attackPrefab>("attackPrefab");
}

}  // namespace

void describe_item_records() {
  // Comes first because Equip holds a Resist in `statusResist`.
  orca::describeRecord<Resist>("Resist")
      .field<&Resist::poisonResist>("poisonResist")
      .field<&Resist::silenceResist>("silenceResist")
      .field<&Resist::webResist>("webResist")
      .field<&Resist::stunResist>("stunResist");
  describeUsable();
  // The builder is kept in a variable so that both halves extend the same "Equip" record;
  // describing the record in each half would split its fields.
  auto equip = orca::describeRecord<Equip>("Equip");
  describeEquipLooks(equip);
  describeEquipMoves(equip);
}

}  // namespace game
