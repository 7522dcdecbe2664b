/*
 * Gathers the descriptions of the mission types into one function and then connects the kits'
 * callbacks. Control runs straight down: shared enumerations and records, components, and last the
 * listeners for rides and scripted events. The describe functions are plain calls, so a new
 * component needs both its include and its call in this list.
 */
#include "game/missions/register_missions.hpp"

#include "game/missions/ArrowPointer.hpp"
#include "game/missions/CheckPointSystem.hpp"
#include "game/missions/CheckPointsTriggerd.hpp"
#include "game/missions/EventCamera.hpp"
#include "game/missions/MovingLookingEvent.hpp"
#include "game/missions/NavigateToTarget.hpp"
#include "game/missions/ObjectiveComplete.hpp"
#include "game/missions/PlayerActivateEvent.hpp"
#include "game/missions/RaceDestination.hpp"
#include "game/missions/SeaMap.hpp"
#include "game/missions/SimpleCheckpoint.hpp"
#include "game/missions/TeleporterC.hpp"
#include "game/missions/checkpoint_types.hpp"
#include "game/missions/checkpointsScript.hpp"
#include "game/missions/countdownrace.hpp"
#include "game/missions/event_bridge.hpp"
#include "game/missions/lap_system.hpp"
#include "game/missions/lap_ui.hpp"
#include "game/missions/meanPos.hpp"
#include "game/missions/race_triger_win_loose.hpp"
#include "game/missions/vehicle_rides.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_missions() {
  // This one call covers four enumerations and the SetActiveObjects record, so a new type added to
  // checkpoint_types needs no extra line here.
  describe_checkpoint_types();
  describe_ArrowPointer();
  describe_CheckPointSystem();
  describe_CheckPointsTriggerd();
  describe_EventCamera();
  describe_MovingLookingEvent();
  describe_NavigateToTarget();
  describe_ObjectiveComplete();
  describe_PlayerActivateEvent();
  describe_RaceDestination();
  describe_SeaMap();
  describe_SimpleCheckpoint();
  describe_TeleporterC();
  describe_checkpointsScript();
  describe_countdownrace();
  describe_lap_system();
  describe_lap_ui();
  describe_meanPos();
  describe_race_triger_win_loose();
  // The kits report rides, freezes and event variables to the game through these.
  installVehicleRides();
  // Both installers only hand over functions, so no level has to be loaded yet: the ride listener
  // looks up the LevelManager when a ride changes, and the event handlers write to static members.
  installEventBridge();
}

}  // namespace game
