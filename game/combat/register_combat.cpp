/*
 * Single entry point that makes the combat types known to the engine's reflection and connects the
 * combat kit to the game's state. Registration runs in two stages, value types and then
 * components, and ends by handing the kit a function that tells it whether fighters may act. A new
 * combat type needs both its include and its describe call here.
 */
#include "game/combat/register_combat.hpp"

#include "engine/kits/combat/combat_sides.hpp"
#include "game/combat/AlphaControll.hpp"
#include "game/combat/Bullet.hpp"
#include "game/combat/BulletChildGetDamageC.hpp"
#include "game/combat/BulletSetParentC.hpp"
#include "game/combat/BulletShotC.hpp"
#include "game/combat/character_records.hpp"
#include "game/combat/CharacterDataC.hpp"
#include "game/combat/combat_enums.hpp"
#include "game/combat/CraftingDataC.hpp"
#include "game/combat/DamageAreaC.hpp"
#include "game/combat/DelayBulletMove.hpp"
#include "game/combat/destroybullet.hpp"
#include "game/combat/DestroyObjectC.hpp"
#include "game/combat/DontDestroyOnloadC.hpp"
#include "game/combat/EvAction.hpp"
#include "game/combat/FallDamage.hpp"
#include "game/combat/firebullet.hpp"
#include "game/combat/GainEXPC.hpp"
#include "game/combat/GlobalConditionC.hpp"
#include "game/combat/HealthBarC.hpp"
#include "game/combat/IgnorePlayerCollisionC.hpp"
#include "game/combat/item_records.hpp"
#include "game/combat/ItemDataC.hpp"
#include "game/combat/MeshSize.hpp"
#include "game/combat/MinimapOnOffC.hpp"
#include "game/combat/MountLegacyC.hpp"
#include "game/combat/RespawnMonsterC.hpp"
#include "game/combat/RotateObjectC.hpp"
#include "game/combat/SetAnimationSpeedC.hpp"
#include "game/combat/SetEnemyHealth.hpp"
#include "game/combat/ShakeCameraC.hpp"
#include "game/combat/skill_records.hpp"
#include "game/combat/SkillDataC.hpp"
#include "game/combat/SkillScript.hpp"
#include "game/combat/SpawnPetC.hpp"
#include "game/combat/SpawnPlayerC.hpp"
#include "game/combat/StatusParam.hpp"
#include "game/combat/SwitchAimModeC.hpp"
#include "game/combat/UpDownObjectC.hpp"
#include "game/combat/UpperBodyAnimationMixC.hpp"
#include "game/level/GameManager.hpp"

namespace game {

// The combat kit's fighters act only while the level is in play and the player is not frozen.
bool combatPlaying() {
  // The manager is looked up on each call, so a change of level is noticed. A scene without one
  // counts as in play, and then the freeze flags alone decide: no manager with `freezePlayer` set
  // gives false.
  GameManager* gm = GameManager::Instance;
  return (!gm || gm->playing()) && !GlobalConditionC::freezeAll && !GlobalConditionC::freezePlayer;
}

// Enumerations and records first: the component fields that use them name their types.
void register_combat() {
  // Enumerations lead because the records use them, for example ItType in Ingredients and EqType
  // in Equip.
  describe_combat_enums();
  describe_item_records();
  describe_skill_records();
  describe_character_records();
  describe_EvAction();
  // SpawnPetC holds two of these as fields, so the record is described before the components.
  describe_StatusParam();

  // Components follow in roughly alphabetical order, which is for the reader; what matters is that
  // they come after the block above.
  describe_AlphaControll();
  describe_Bullet();
  describe_BulletChildGetDamageC();
  describe_BulletSetParentC();
  describe_BulletShotC();
  describe_CharacterDataC();
  describe_CraftingDataC();
  describe_DamageAreaC();
  describe_DelayBulletMove();
  describe_destroybullet();
  describe_DestroyObjectC();
  describe_DontDestroyOnloadC();
  describe_FallDamage();
  describe_firebullet();
  describe_GainEXPC();
  describe_GlobalConditionC();
  describe_HealthBarC();
  describe_IgnorePlayerCollisionC();
  describe_ItemDataC();
  describe_MeshSize();
  describe_MinimapOnOffC();
  describe_MountLegacyC();
  describe_RespawnMonsterC();
  describe_RotateObjectC();
  describe_SetAnimationSpeedC();
  describe_SetEnemyHealth();
  describe_ShakeCameraC();
  describe_SkillDataC();
  describe_SkillScript();
  describe_SpawnPetC();
  describe_SpawnPlayerC();
  describe_SwitchAimModeC();
  describe_UpDownObjectC();
  describe_UpperBodyAnimationMixC();

  // Passes the function itself, not its present result, so it can be installed before a level or a
  // GameManager exists.
  orca::combat::setPlayCheck(combatPlaying);
}

}  // namespace game
