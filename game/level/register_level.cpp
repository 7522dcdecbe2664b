#include "game/level/register_level.hpp"

#include "game/level/AutoplayHint.hpp"
#include "game/level/CutSceneType.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LastLevel.hpp"
#include "game/level/LevelLook.hpp"
#include "game/level/LevelManager.hpp"
#include "game/level/LevelPicture.hpp"
#include "game/level/LevelStartCutscene.hpp"
#include "game/level/ObjectiveManager.hpp"
#include "game/level/Objectives.hpp"
#include "game/level/PlayerState.hpp"
#include "game/level/changehouse.hpp"
#include "game/level/lvl.hpp"
#include "game/level/taturialscript.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_level() {
  describe_CutSceneType();
  describe_Objectives();
  describe_PlayerState();
  describe_AutoplayHint();
  describe_GameManager();
  describe_HUD_PopupManager();
  describe_LastLevel();
  describe_LevelLook();
  describe_LevelManager();
  describe_LevelPicture();
  describe_LevelStartCutscene();
  describe_ObjectiveManager();
  describe_changehouse();
  describe_lvl();
  describe_taturialscript();
}

}  // namespace game
