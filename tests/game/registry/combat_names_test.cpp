// Every combat class, record and enumeration that scene files name is registered under its exact
// name, the combat kit's included.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kComponents[] = {
    // Health bars and status display.
    "HealthBarC", "SetEnemyHealth", "GainEXPC", "GlobalConditionC",
    // Projectiles and damage areas.
    "BulletShotC", "DelayBulletMove", "BulletSetParentC", "BulletChildGetDamageC", "IgnorePlayerCollisionC",
    "DamageAreaC", "destroybullet",
    // Spawning and respawn.
    "SpawnPlayerC", "RespawnMonsterC", "SpawnPetC", "DestroyObjectC", "DontDestroyOnloadC", "UpDownObjectC",
    "RotateObjectC", "ShakeCameraC", "SetAnimationSpeedC", "UpperBodyAnimationMixC", "MinimapOnOffC", "SkillScript",
    // Data holders and small settings.
    "ItemDataC", "SkillDataC", "CharacterDataC", "CraftingDataC", "FallDamage", "MountLegacyC", "AlphaControll",
    "MeshSize", "SwitchAimModeC",
    // The combat kit.
    "Status", "BulletStatus", "AttackTrigger", "FriendAI", "EnemyAI", "ThirdPersonController", "FollowCamera",
};

const char* const kTypes[] = {"EvAction", "BombHit", "StatusParam", "Usable", "Equip", "SkillSetting",
                              "SkillAdditionHit", "SkillSlot", "SkillShortCutUI", "PlayerData", "TextDialogue",
                              "CraftData", "Ingredients", "CraftingButton", "HiddenStat", "Resist", "AiModeSet",
                              "ItType", "EqType", "whileAtk", "BSpawnType", "AtkType", "Elementala", "GUIStyle"};

TEST(CombatNames, EveryCombatClassAndTypeIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : kTypes) EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
