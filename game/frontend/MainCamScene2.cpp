/*
 * The return half of the pair with MainCamScene1: it passes orca::SceneFader a fixed scene name
 * and keeps no state.
 */
#include "game/frontend/MainCamScene2.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/scene_fader.hpp"

namespace game {

void MainCamScene2::OpenScene1Button() { orca::SceneFader::fadeToScene("Scene 1"); }

void describe_MainCamScene2() {
  orca::describe<MainCamScene2>("MainCamScene2").op("OpenScene1Button", &MainCamScene2::OpenScene1Button);
}

}  // namespace game
