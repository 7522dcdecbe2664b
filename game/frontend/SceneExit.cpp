/*
 * Reacts to the press and not to the hold, so keeping the key down does not request the scene
 * again.
 */
#include "game/frontend/SceneExit.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void SceneExit::update() {
  if (orca::Input::getKeyDown(orca::KeyCode::Escape)) orca::engine().loadScene("SchoolSceneMenu");
}

void describe_SceneExit() { orca::describe<SceneExit>("SceneExit"); }

}  // namespace game
