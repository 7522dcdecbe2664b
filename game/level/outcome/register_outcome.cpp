/*
 * Calls the describe function of each included outcome script in turn, so that one call from
 * outside registers the whole group. It keeps no state and creates no components; the fields and
 * operations themselves are listed beside each script.
 */
#include "game/level/outcome/register_outcome.hpp"

#include "game/level/outcome/ChoreDone.hpp"
#include "game/level/outcome/ClassificationActivity.hpp"
#include "game/level/outcome/CutSceneManager.hpp"
#include "game/level/outcome/GetUp.hpp"
#include "game/level/outcome/Kap.hpp"
#include "game/level/outcome/KeyItem.hpp"
#include "game/level/outcome/Level1.hpp"
#include "game/level/outcome/Level2Shark.hpp"
#include "game/level/outcome/LevelOpening.hpp"
#include "game/level/outcome/Lvl3scr.hpp"
#include "game/level/outcome/Lvl4scr.hpp"
#include "game/level/outcome/Lvl6scr.hpp"
#include "game/level/outcome/Lvl7scr.hpp"
#include "game/level/outcome/ballcol.hpp"
#include "game/level/outcome/ballmove.hpp"
#include "game/level/outcome/ballroll.hpp"
#include "game/level/outcome/bannafall.hpp"
#include "game/level/outcome/bloodbowldrop.hpp"
#include "game/level/outcome/cageon.hpp"
#include "game/level/outcome/cardrag.hpp"
#include "game/level/outcome/catchplayer.hpp"
#include "game/level/outcome/changeenv.hpp"
#include "game/level/outcome/charactercanvon.hpp"
#include "game/level/outcome/collisionchase.hpp"
#include "game/level/outcome/destruction.hpp"
#include "game/level/outcome/firstaidgive.hpp"
#include "game/level/outcome/followeroff.hpp"
#include "game/level/outcome/forcePT.hpp"
#include "game/level/outcome/fuseplce.hpp"
#include "game/level/outcome/gogles.hpp"
#include "game/level/outcome/gyn.hpp"
#include "game/level/outcome/inventory.hpp"
#include "game/level/outcome/joging.hpp"
#include "game/level/outcome/lastmission.hpp"
#include "game/level/outcome/levelcomp.hpp"
#include "game/level/outcome/levelthingsworking.hpp"
#include "game/level/outcome/lookatplayer.hpp"
#include "game/level/outcome/lvl1scr.hpp"
#include "game/level/outcome/morguelockeddoor.hpp"
#include "game/level/outcome/oven.hpp"
#include "game/level/outcome/patrol.hpp"
#include "game/level/outcome/pedofilesidentify.hpp"
#include "game/level/outcome/slip.hpp"
#include "game/level/outcome/stop_kids.hpp"
#include "game/level/outcome/talktrigger.hpp"
#include "game/level/outcome/teacheranim.hpp"
#include "game/level/outcome/teachercaught.hpp"
#include "game/level/outcome/teachercaught11.hpp"
#include "game/level/outcome/texturechange.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_outcome() {
  // A new script needs both its include above and a call here; with the include alone it builds
  // but this function leaves it undescribed. Both lists run in the same order, capitals before
  // small letters, which makes a gap easy to spot.
  describe_ChoreDone();
  describe_ClassificationActivity();
  describe_CutSceneManager();
  describe_GetUp();
  describe_Kap();
  describe_KeyItem();
  describe_Level1();
  describe_Level2Shark();
  describe_LevelOpening();
  describe_Lvl3scr();
  describe_Lvl4scr();
  describe_Lvl6scr();
  describe_Lvl7scr();
  describe_ballcol();
  describe_ballmove();
  describe_ballroll();
  describe_bannafall();
  describe_bloodbowldrop();
  describe_cageon();
  describe_cardrag();
  describe_catchplayer();
  describe_changeenv();
  describe_charactercanvon();
  describe_collisionchase();
  describe_destruction();
  describe_firstaidgive();
  describe_followeroff();
  describe_forcePT();
  describe_fuseplce();
  // Besides its fields, this one hands over the address of its static instance pointer, which is
  // filled only when the component starts.
  describe_gogles();
  // The countdown and its flags are described along with the object references; the fill limits
  // are compile-time constants and are not.
  describe_gyn();
  // Only the pick-up wrappers are registered as operations, since the shared helper behind them is
  // private and takes arguments.
  describe_inventory();
  describe_joging();
  describe_lastmission();
  // Registers a name alone: the component has no fields, and its work is done in start.
  describe_levelcomp();
  describe_levelthingsworking();
  describe_lookatplayer();
  describe_lvl1scr();
  describe_morguelockeddoor();
  describe_oven();
  // The chosen index is left out of the description because start draws it anew.
  describe_patrol();
  describe_pedofilesidentify();
  // Has fields but no operations, as it is driven by its trigger and not by a button.
  describe_slip();
  describe_stop_kids();
  describe_talktrigger();
  describe_teacheranim();
  describe_teachercaught();
  describe_teachercaught11();
  describe_texturechange();
}

}  // namespace game
