/*
 * Looks objects up by tag; without a tagged object there is no component to ask for.
 */
#include "game/creatures/level_lookup.hpp"

#include "game/level/GameManager.hpp"

namespace game {

GameManager* sceneGameManager() {
  orca::GameObject* o = orca::engine().findWithTag("GameManager");
  return o ? o->getComponent<GameManager>() : nullptr;
}

orca::GameObject* scenePlayer() { return orca::engine().findWithTag("Player"); }

}  // namespace game
