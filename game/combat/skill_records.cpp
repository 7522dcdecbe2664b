/*
 * Registers the skill records' fields with the reflection layer, each under a fixed string name.
 * The hit record is described ahead of the skill setting that holds a list of such hits. A field's
 * name and its member pointer are written separately, so renaming a member leaves the registered
 * name as it was.
 */
#include "game/combat/skill_records.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

namespace {
void describeSkillSetting() {
  using S = SkillSetting;
  // Kept in a variable so the same description can be passed on to describeSkillMoves once these
  // four fields are in.
  auto r = orca::describeRecord<S>("SkillSetting");
  r
      .field<&S::skillName>("skillName")
      .field<&S::icon>("icon")
      .field<&S::iconSprite>("iconSprite")
      .field<&S::skillPrefab>("skillPrefab");
  describeSkillMoves(r);
}
}  // namespace

void describe_skill_records() {
  describeSkillAdditionHit();
  describeSkillSetting();
  orca::describeRecord<SkillSlot>("SkillSlot")
      .field<&SkillSlot::skillName>("skillName")
      .field<&SkillSlot::skillId>("skillId")
      .field<&SkillSlot::unlockConditionId>("unlockConditionId")
      .field<&SkillSlot::unlockLevel>("unlockLevel")
      .field<&SkillSlot::skPointUse>("skPointUse")
      .field<&SkillSlot::learned>("learned")
      .field<&SkillSlot::locked>("locked");
  orca::describeRecord<SkillShortCutUI>("SkillShortCutUI")
      .field<&SkillShortCutUI::skillIcon>("skillIcon")
      .field<&SkillShortCutUI::coolDownBackground>("coolDownBackground")
      .field<&SkillShortCutUI::coolDownText>("coolDownText");
}

}  // namespace game
