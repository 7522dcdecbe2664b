/*
 * Hands the scene change to orca::SceneFader with the target name fixed in code; MainCamScene2
 * leads back the same way.
 */
#include "game/frontend/MainCamScene1.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/scene_fader.hpp"

namespace game {

void MainCamScene1::OpenScene2Button() { orca::SceneFader::fadeToScene("Scene 2"); }

void describe_MainCamScene1() {
  orca::describe<MainCamScene1>("MainCamScene1").op("OpenScene2Button", &MainCamScene1::OpenScene2Button);
}

}  // namespace game
