// The parts of the combat records that hold animation clips, described apart from the ones
// that hold textures (see item_records.hpp).
#include "engine/anim/animation_clip.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/item_records.hpp"
#include "game/combat/skill_records.hpp"

namespace game {

// Second half of the Equip description, called by describe_item_records once the looks are in the
// builder. This source file includes the animation clip header and must not include the texture
// header, so fields holding textures stay in the other half.
void describeEquipMoves(orca::RecordBuilder<Equip>& r) {
  r.field<&Equip::attackCombo>("attackCombo");
  // `whileAttack` and `statusResist` use types described earlier: the enumerations at the start of
  // register_combat, and Resist at the top of describe_item_records.
  r.field<&Equip::idleAnimation>("idleAnimation")
      .field<&Equip::runAnimation>("runAnimation")
      .field<&Equip::rightAnimation>("rightAnimation")
      .field<&Equip::leftAnimation>("leftAnimation")
      .field<&Equip::backAnimation>("backAnimation")
      .field<&Equip::jumpAnimation>("jumpAnimation")
      .field<&Equip::jumpUpAnimation>("jumpUpAnimation")
      .field<&Equip::blockingAnimation>("blockingAnimation")
      .field<&Equip::whileAttack>("whileAttack")
      .field<&Equip::attackSpeed>("attackSpeed")
      .field<&Equip::attackDelay>("attackDelay")
      .field<&Equip::soundEffect>("soundEffect")
      .field<&Equip::statusResist>("statusResist")
      .field<&Equip::canDoubleJump>("canDoubleJump")
      .field<&Equip::autoGuard>("autoGuard")
      .field<&Equip::drainTouch>("drainTouch")
      .field<&Equip::mpReduce>("mpReduce")
      .field<&Equip::requireItemId>("requireItemId");
}

// Extends a SkillSetting builder that the caller has opened, in the same way as
// describeEquipMoves. Fields without a clip, such as the costs and delays, can sit here too, as
// they need no texture header.
void describeSkillMoves(orca::RecordBuilder<SkillSetting>& r) {
  using S = SkillSetting;
  r.field<&S::skillAnimation>("skillAnimation")      .field<&S::stateTriggerName>("stateTriggerName")
      .field<&S::manaCost>("manaCost")
      .field<&S::castTime>("castTime")
      .field<&S::skillDelay>("skillDelay")
      .field<&S::coolDown>("coolDown")
      .field<&S::description>("description")
      .field<&S::castEffect>("castEffect")
      .field<&S::sendMsg>("sendMsg")
      .field<&S::whileAttack>("whileAttack")
      .field<&S::skillSpawn>("skillSpawn")
      .field<&S::soundEffect>("soundEffect")
      .field<&S::requireWeapon>("requireWeapon")
      .field<&S::requireWeaponType>("requireWeaponType")
      .field<&S::multipleHit>("multipleHit");
}

// Opens its own record instead of taking a builder, since its whole field list can be described
// without textures.
void describeSkillAdditionHit() {
  orca::describeRecord<SkillAdditionHit>("SkillAdditionHit")
      .field<&SkillAdditionHit::skillPrefab>("skillPrefab")
      .field<&SkillAdditionHit::skillAnimation>("skillAnimation")
      .field<&SkillAdditionHit::stateTriggerName>("stateTriggerName")
      .field<&SkillAdditionHit::castTime>("castTime")
      .field<&SkillAdditionHit::skillDelay>("skillDelay")
      .field<&SkillAdditionHit::soundEffect>("soundEffect");
}

}  // namespace game
