/*
 * Gathers the describe functions of the level classes behind one call, register_level(). Each
 * header included here has one matching call below, so a new class needs both lines; with the
 * include alone it compiles but stays undescribed.
 */
#include "game/level/register_level.hpp"

#include "game/level/AutoplayHint.hpp"
#include "game/level/ControlObjectives.hpp"
#include "game/level/ControlsShift.hpp"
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
#include "game/level/ShowTip.hpp"
#include "game/level/buttonCounter.hpp"
#include "game/level/changehouse.hpp"
#include "game/level/controloff.hpp"
#include "game/level/controlsoff.hpp"
#include "game/level/help.hpp"
#include "game/level/lvl.hpp"
#include "game/level/taturialscript.hpp"
#include "game/level/mobc.hpp"
#include "game/level/offcontroll.hpp"
#include "game/level/setoff.hpp"
#include "game/level/skipbutton.hpp"
#include "game/level/switchcontrols.hpp"
#include "game/level/vcontroloff.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_level() {
  // These three stay ahead of the component calls; a new enumeration or record used by a
  // component's field belongs in this group.
  describe_CutSceneType();
  describe_Objectives();
  describe_PlayerState();
  describe_AutoplayHint();
  describe_ControlObjectives();
  describe_ControlsShift();
  describe_GameManager();
  describe_HUD_PopupManager();
  describe_LastLevel();
  describe_LevelLook();
  describe_LevelManager();
  describe_LevelPicture();
  describe_LevelStartCutscene();
  describe_ObjectiveManager();
  describe_ShowTip();
  describe_buttonCounter();
  describe_changehouse();
  describe_controloff();
  describe_controlsoff();
  describe_help();
  describe_lvl();
  describe_taturialscript();
  describe_mobc();
  describe_offcontroll();
  // This call and the three after it tie C++ members to string names; renaming a member does not
  // change its registered string, so data and buttons that use the string are unaffected until
  // that is edited too.
  describe_setoff();
  describe_skipbutton();
  describe_switchcontrols();
  describe_vcontroloff();
}

}  // namespace game
