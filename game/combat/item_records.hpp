// The item records of the combat levels: usable items, equipment and status resistances.
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/combat/combat_enums.hpp"

// The records only hold these assets; their descriptions include them (an animation clip and a
// texture cannot share a source file: both subsystems name a wrap mode `orca::WrapMode`).
namespace orca {
class AnimationClip;
class SoundClip;
class Sprite;
class Texture;
}  // namespace orca

namespace game {

using ClipPtr = orca::AssetPtr<orca::AnimationClip>;

struct Resist {
  int poisonResist = 0;
  int silenceResist = 0;
  int webResist = 0;
  int stunResist = 0;
};

struct Usable {
  std::string itemName;
  orca::AssetPtr<orca::Texture> icon;
  orca::AssetPtr<orca::Sprite> iconSprite;
  orca::Color spriteColor{1, 1, 1, 1};
  orca::Ref<orca::GameObject> model;
  std::string description, description2, description3;
  int price = 10;
  int hpRecover = 0, mpRecover = 0, atkPlus = 0, defPlus = 0, matkPlus = 0, mdefPlus = 0;
  bool unusable = false;
  std::string sendMsg;
};

struct Equip {
  std::string itemName;
  orca::AssetPtr<orca::Texture> icon;
  orca::AssetPtr<orca::Sprite> iconSprite;
  orca::Color spriteColor{1, 1, 1, 1};
  orca::Ref<orca::GameObject> model;
  bool assignAllWeapon = true;
  bool canBlock = false;
  std::string description, description2, description3;
  int price = 10;
  int weaponType = 0;
  int attack = 5;
  int defense = 0, magicAttack = 0, magicDefense = 0, hpBonus = 0, mpBonus = 0;
  EqType EquipmentType = EqType::Weapon;
  orca::Ref<orca::GameObject> attackPrefab;
  std::vector<ClipPtr> attackCombo = std::vector<ClipPtr>(3);
  ClipPtr idleAnimation, runAnimation, rightAnimation, leftAnimation, backAnimation, jumpAnimation,
      jumpUpAnimation, blockingAnimation;
  whileAtk whileAttack = whileAtk::MeleeFwd;
  float attackSpeed = 0.18f;
  float attackDelay = 0.12f;
  orca::AssetPtr<orca::SoundClip> soundEffect;
  Resist statusResist;
  bool canDoubleJump = false;
  int autoGuard = 0, drainTouch = 0, mpReduce = 0, requireItemId = 0;
};

void describe_item_records();
// The clip-holding parts of the records (in record_clips.cpp).
void describeEquipMoves(orca::RecordBuilder<Equip>& r);
void describeSkillMoves(orca::RecordBuilder<struct SkillSetting>& r);
void describeSkillAdditionHit();

}  // namespace game
