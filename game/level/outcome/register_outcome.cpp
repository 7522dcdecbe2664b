#include "game/level/outcome/register_outcome.hpp"

#include "game/level/outcome/ChoreDone.hpp"
#include "game/level/outcome/CutSceneManager.hpp"
#include "game/level/outcome/Kap.hpp"
#include "game/level/outcome/KeyItem.hpp"
#include "game/level/outcome/Level1.hpp"
#include "game/level/outcome/Level2Shark.hpp"
#include "game/level/outcome/LevelOpening.hpp"
#include "game/level/outcome/Lvl6scr.hpp"
#include "game/level/outcome/catchplayer.hpp"
#include "game/level/outcome/changeenv.hpp"
#include "game/level/outcome/collisionchase.hpp"
#include "game/level/outcome/destruction.hpp"
#include "game/level/outcome/joging.hpp"
#include "game/level/outcome/levelcomp.hpp"
#include "game/level/outcome/levelthingsworking.hpp"
#include "game/level/outcome/lookatplayer.hpp"
#include "game/level/outcome/patrol.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_outcome() {
  describe_ChoreDone();
  describe_CutSceneManager();
  describe_Kap();
  describe_KeyItem();
  describe_Level1();
  describe_Level2Shark();
  describe_LevelOpening();
  describe_Lvl6scr();
  describe_catchplayer();
  describe_changeenv();
  describe_collisionchase();
  describe_destruction();
  describe_joging();
  describe_levelcomp();
  describe_levelthingsworking();
  describe_lookatplayer();
  describe_patrol();
}

}  // namespace game
