// The front end's and the shops' classes are registered under their exact names.
#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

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
  orca::Engine engine;
  app::Options options;
  options.headless = true;
  options.dataDir = ":memory:";
  options.contentDir = ORCA_CONTENT_DIR;
  app::setupEngine(engine, options);
  game::registerGame();
  auto& registry = orca::TypeRegistry::get();
  for (const char* name : kFrontendComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : kFrontendTypes) EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
