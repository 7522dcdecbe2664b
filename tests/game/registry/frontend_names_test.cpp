// The front end's and the shops' classes are registered under their exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kFrontendComponents[] = {
    // Scene exits and screen options.
    "exit", "exit1", "SceneExit", "MenuButton", "ExitCanvas", "MainCamScene1", "MainCamScene2", "FullScreenOption",
    "CursorLockHide", "LockMouseC", "PopupButton",
    // Character selection, share and e-mail.
    "PlayerSelection", "AvatarManager", "selectmode", "PlayerManager", "share", "EmailFactory",
    // The shops.
    "ItemManager", "MyItem", "IAPItemManager", "shopping", "OrcaSkin", "HorizontalLayoutGroup",
};

const char* const kFrontendTypes[] = {"IAPProduct"};

TEST(FrontendNames, EveryFrontEndAndShopClassIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kFrontendComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : kFrontendTypes) EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
