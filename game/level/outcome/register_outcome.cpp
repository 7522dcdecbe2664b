#include "game/level/outcome/register_outcome.hpp"

#include "game/level/outcome/ClassificationActivity.hpp"
#include "game/level/outcome/Lvl3scr.hpp"
#include "game/level/outcome/Lvl4scr.hpp"
#include "game/level/outcome/Lvl7scr.hpp"
#include "game/level/outcome/ballcol.hpp"
#include "game/level/outcome/ballmove.hpp"
#include "game/level/outcome/ballroll.hpp"
#include "game/level/outcome/bannafall.hpp"
#include "game/level/outcome/bloodbowldrop.hpp"
#include "game/level/outcome/cageon.hpp"
#include "game/level/outcome/cardrag.hpp"
#include "game/level/outcome/charactercanvon.hpp"
#include "game/level/outcome/firstaidgive.hpp"
#include "game/level/outcome/followeroff.hpp"
#include "game/level/outcome/forcePT.hpp"
#include "game/level/outcome/fuseplce.hpp"
#include "game/level/outcome/gogles.hpp"
#include "game/level/outcome/gyn.hpp"
#include "game/level/outcome/inventory.hpp"
#include "game/level/outcome/lastmission.hpp"
#include "game/level/outcome/lvl1scr.hpp"
#include "game/level/outcome/morguelockeddoor.hpp"
#include "game/level/outcome/oven.hpp"
#include "game/level/outcome/pedofilesidentify.hpp"
#include "game/level/outcome/slip.hpp"
#include "game/level/outcome/talktrigger.hpp"
#include "game/level/outcome/teacheranim.hpp"
#include "game/level/outcome/teachercaught.hpp"
#include "game/level/outcome/texturechange.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_outcome() {
  describe_ballcol();
  describe_ballmove();
  describe_ballroll();
  describe_bannafall();
  describe_bloodbowldrop();
  describe_cageon();
  describe_cardrag();
  describe_charactercanvon();
  describe_ClassificationActivity();
  describe_firstaidgive();
  describe_followeroff();
  describe_forcePT();
  describe_fuseplce();
  describe_gogles();
  describe_gyn();
  describe_inventory();
  describe_lastmission();
  describe_lvl1scr();
  describe_Lvl3scr();
  describe_Lvl4scr();
  describe_Lvl7scr();
  describe_morguelockeddoor();
  describe_oven();
  describe_pedofilesidentify();
  describe_slip();
  describe_talktrigger();
  describe_teacheranim();
  describe_teachercaught();
  describe_texturechange();
}

}  // namespace game
