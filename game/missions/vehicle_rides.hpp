// What the level does when the player gets into or out of a vehicle: the level manager's ride
// state, the control canvas, and the vehicle's sit-in or get-out task reported as done.
#pragma once

namespace game {

// Registers the game's listener with the car kit's enter/exit component.
void installVehicleRides();

}  // namespace game
