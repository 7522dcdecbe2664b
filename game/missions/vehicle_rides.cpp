/*
 * Turns the car kit's ride changes into level state, canvas switches and a finished task, all
 * through one listener.
 */
#include "game/missions/vehicle_rides.hpp"

#include "engine/kits/car/vehicle_enter_exit.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

namespace {

void onRideChange(const orca::VehicleEnterExit::Change& change) {
  LevelManager* lm = LevelManager::instance;
  // Without a level manager the whole change is ignored, the task report included.
  if (!lm) return;
  HUD_PopupManager& hud = *lm->hudPopupManager;
  if (change.state == orca::RideState::onRide) {
    lm->PlayerCurrentState = PlayerState::onRide;
    hud.VehicleCanvas->setEnabled(true);
  } else {
    lm->PlayerCurrentState = PlayerState::onFoot;
    hud.VehicleCanvas->setEnabled(false);
    // Getting in leaves PlayerControls alone here, while getting out turns them on in any case.
    hud.PlayerControls->setEnabled(true);
  }
  // Runs for both directions and comes last, so the task code already finds the new ride state and
  // canvases.
  lm->TaskCompleted(change.taskName);
}

}  // namespace

void installVehicleRides() { orca::VehicleEnterExit::setListener(onRideChange); }

}  // namespace game
