// Every class that scene files name is registered under its exact name, case included.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kComponents[] = {
    // Level play.
    "GameManager", "LevelManager", "LevelStartCutscene", "HUD_PopupManager", "ObjectiveManager", "lvl",
    "changehouse",
    // Front end.
    "menu", "UIManager", "levelmanager", "Levelmanager2", "LoadingBarScript", "LoadingImageAnimation",
    "crosspromoadd",
    // Coins and adverts.
    "AdsInitializer", "RewardedAdsButton100coins", "RewardedAdsButton2xcoins", "InterstitialAdExample", "claimbtn",
    "reward2x", "adsinitialize", "ShowCoins", "playertexturechange", "bubblescript", "bubble_touch_reward", "atmdraw",
    // Creatures and prey.
    "OrcaCharacter", "OrcaUserController", "up", "down", "Upraycast", "DownRaycast", "Joystick", "fishhealth",
    "destroyboat", "increasehealth", "PlayerDamage", "tankdamage",
    // Combat.
    "firebullet", "Bullet",
    // Cameras and the underwater look.
    "SmoothCameraFollow", "MoveCameraToCharacter", "test_mera_ch", "cameraefectlvl1", "UnderwaterPostEffects",
    "Underwater", "CameraRaycast", "ScreenFlowRipple", "ScreenWaterDistortion", "WaterDisplay",
    // Audio.
    "AudioManager", "SoundManager",
};

const char* const kTypes[] = {"PlayerState", "CutSceneType", "Objectives", "AxisOption", "EWaterType",
                            "ShaftsScreenBlendMode"};

TEST(RegisteredNames, EveryComponentAndTypeTheScenesNameIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : kTypes) EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
