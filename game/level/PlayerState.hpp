// How the player moves through a level: on foot (swimming) or riding a vehicle.
#pragma once

namespace game {

enum class PlayerState { onFoot = 0, onRide = 1 };

void describe_PlayerState();

}  // namespace game
