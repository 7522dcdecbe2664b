// Finding the level's managers and player the way the prey and hazards do when they start.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

// The game manager on the object tagged "GameManager"; null when there is none.
GameManager* sceneGameManager();
// The first object tagged "Player"; null when there is none.
orca::GameObject* scenePlayer();

}  // namespace game
