/*
 * Turns W, A, S and D into forces on the boat's rigidbody. Key events set and clear four held
 * flags, and each update then pushes or twists the body for every flag still set, so start has to
 * find the body first.
 */
#include "game/props/BoatSimulator.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {

using orca::Input;
using orca::KeyCode;

}  // namespace

void BoatSimulator::start() { rigid = gameObject().getComponent<orca::Rigidbody>(); }

void BoatSimulator::update() {
  // Every key's press is taken before any release, so a key tapped within one frame ends clear.
  if (Input::getKeyDown(KeyCode::W)) keyPressedW = true;
  if (Input::getKeyDown(KeyCode::A)) keyPressedA = true;
  if (Input::getKeyDown(KeyCode::S)) keyPressedS = true;
  if (Input::getKeyDown(KeyCode::D)) keyPressedD = true;
  if (Input::getKeyUp(KeyCode::W)) keyPressedW = false;
  if (Input::getKeyUp(KeyCode::A)) keyPressedA = false;
  if (Input::getKeyUp(KeyCode::S)) keyPressedS = false;
  if (Input::getKeyUp(KeyCode::D)) keyPressedD = false;
  float t = orca::engine().time.deltaTime;
  // Forces are in the boat's own frame and scaled by frame time: at 0.02 s, W adds 500 * 0.02 = 10
  // along local x. W and S held together cancel out, as do D and A.
  if (keyPressedW) rigid->addRelativeForce({500.0f * t, 0, 0});
  if (keyPressedS) rigid->addRelativeForce({-500.0f * t, 0, 0});
  if (keyPressedD) rigid->addRelativeTorque({0, 200.0f * t, 0});
  if (keyPressedA) rigid->addRelativeTorque({0, -200.0f * t, 0});
}

void describe_BoatSimulator() { orca::describe<BoatSimulator>("BoatSimulator"); }

}  // namespace game
