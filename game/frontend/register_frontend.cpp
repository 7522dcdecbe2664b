#include "game/frontend/register_frontend.hpp"

#include "game/frontend/LevelPictures.hpp"
#include "game/frontend/Levelmanager2.hpp"
#include "game/frontend/LoadingBarScript.hpp"
#include "game/frontend/LoadingImageAnimation.hpp"
#include "game/frontend/UIManager.hpp"
#include "game/frontend/crosspromoadd.hpp"
#include "game/frontend/icon_sprites.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/frontend/menu.hpp"

namespace game {

void register_frontend() {
  describe_LevelPictures();
  describe_Levelmanager2();
  describe_LoadingBarScript();
  describe_LoadingImageAnimation();
  describe_UIManager();
  describe_crosspromoadd();
  describe_levelmanager();
  describe_menu();
  art::registerIconSprites();
}

}  // namespace game
