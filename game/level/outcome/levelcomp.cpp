#include "game/level/outcome/levelcomp.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void levelcomp::start() {
  GameManager* gm = GameManager::Instance;
  // Started in the scene's first frame, before the game manager: find it by its tag.
  if (!gm)
    if (orca::GameObject* o = orca::engine().findWithTag("GameManager")) gm = o->getComponent<GameManager>();
  orca::must(gm).onSuccess();
}

void describe_levelcomp() { orca::describe<levelcomp>("levelcomp"); }

}  // namespace game
