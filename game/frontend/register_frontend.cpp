/*
 * Gathers the frontend's registrations into one call. Each describe function, like those of
 * levelmanager and menu, ties a component type to a text name and lists the fields and methods
 * that can be reached by name. A new component needs both its header above and its call below. The
 * calls follow the order of the includes, which makes a forgotten one easy to spot.
 */
#include "game/frontend/register_frontend.hpp"

#include "game/frontend/AvatarManager.hpp"
#include "game/frontend/CursorLockHide.hpp"
#include "game/frontend/EmailFactory.hpp"
#include "game/frontend/ExitCanvas.hpp"
#include "game/frontend/FullScreenOption.hpp"
#include "game/frontend/LevelPictures.hpp"
#include "game/frontend/Levelmanager2.hpp"
#include "game/frontend/LoadingBarScript.hpp"
#include "game/frontend/LoadingImageAnimation.hpp"
#include "game/frontend/LockMouseC.hpp"
#include "game/frontend/MainCamScene1.hpp"
#include "game/frontend/MainCamScene2.hpp"
#include "game/frontend/MenuButton.hpp"
#include "game/frontend/PlayerManager.hpp"
#include "game/frontend/PlayerSelection.hpp"
#include "game/frontend/PopupButton.hpp"
#include "game/frontend/SceneExit.hpp"
#include "game/frontend/UIManager.hpp"
#include "game/frontend/crosspromoadd.hpp"
#include "game/frontend/exit.hpp"
#include "game/frontend/exit1.hpp"
#include "game/frontend/icon_sprites.hpp"
#include "game/frontend/levelmanager.hpp"
#include "game/frontend/menu.hpp"
#include "game/frontend/selectmode.hpp"
#include "game/frontend/share.hpp"

namespace game {

void register_frontend() {
  describe_AvatarManager();
  describe_CursorLockHide();
  describe_EmailFactory();
  describe_ExitCanvas();
  describe_FullScreenOption();
  describe_LevelPictures();
  describe_Levelmanager2();
  describe_LoadingBarScript();
  describe_LoadingImageAnimation();
  describe_LockMouseC();
  describe_MainCamScene1();
  describe_MainCamScene2();
  describe_MenuButton();
  describe_PlayerManager();
  describe_PlayerSelection();
  describe_PopupButton();
  describe_SceneExit();
  describe_UIManager();
  describe_crosspromoadd();
  describe_exit();
  describe_exit1();
  describe_levelmanager();
  describe_menu();
  describe_selectmode();
  describe_share();
  // Stands apart from the calls above because it registers a sprite generator, not a component.
  // Sprites that ask for the generator "icon" depend on it.
  art::registerIconSprites();
}

}  // namespace game
