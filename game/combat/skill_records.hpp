// The skill records of the combat levels: a skill with its follow-up hits, a skill-tree slot,
// and a skill button on screen.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/item_records.hpp"

namespace game {

// One follow-up hit, with its own prefab, animation, trigger and sound. Its timing defaults equal
// those of SkillSetting, so an untouched hit is timed like an untouched skill.
struct SkillAdditionHit {
  orca::Ref<orca::GameObject> skillPrefab;
  ClipPtr skillAnimation;
  std::string stateTriggerName;
  float castTime = 0.5f;
  float skillDelay = 0.3f;
  orca::AssetPtr<orca::SoundClip> soundEffect;
};

struct SkillSetting {
  std::string skillName;
  orca::AssetPtr<orca::Texture> icon;
  orca::AssetPtr<orca::Sprite> iconSprite;
  orca::Ref<orca::GameObject> skillPrefab;
  ClipPtr skillAnimation;
  std::string stateTriggerName;
  int manaCost = 10;
  float castTime = 0.5f;
  float skillDelay = 0.3f;
  int coolDown = 1;
  std::string description;
  orca::Ref<orca::GameObject> castEffect;
  std::string sendMsg;
  whileAtk whileAttack = whileAtk::Immobile;
  BSpawnType skillSpawn = BSpawnType::FromPlayer;
  orca::AssetPtr<orca::SoundClip> soundEffect;
  bool requireWeapon = false;
  // Stored apart from requireWeapon, so the number can be set while the flag is still false.
  int requireWeaponType = 0;
  // Held by value: copying a setting copies its hits too. Empty unless hits are added.
  std::vector<SkillAdditionHit> multipleHit;
};

struct SkillSlot {
  std::string skillName;
  int skillId = 0;
  std::vector<int> unlockConditionId;
  int unlockLevel = 1;
  int skPointUse = 1;
  bool learned = false;
  // Independent of learned and of unlockLevel; a fresh slot is neither learned nor locked.
  bool locked = false;
};

// The references start unset and have to be filled before the button can show anything.
struct SkillShortCutUI {
  orca::Ref<orca::Image> skillIcon;
  orca::Ref<orca::GameObject> coolDownBackground;
  orca::Ref<orca::Text> coolDownText;
};

void describe_skill_records();

}  // namespace game
