#include "game/creatures/OrcaUserController.hpp"

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "game/creatures/OrcaCharacter.hpp"
#include "game/level/GameManager.hpp"

namespace game {

namespace {
using orca::Input;
using orca::KeyCode;

// One step of `value` towards `target` by the fraction `t`.
void approach(float& value, float target, float t) { value += (target - value) * t; }
}  // namespace

void OrcaUserController::start() { orcaCharacter = gameObject().getComponent<OrcaCharacter>(); }

void OrcaUserController::fixedUpdate() {
  OrcaCharacter& body = *orcaCharacter;
  float t = orca::math::clamp01(orca::engine().time.deltaTime);
  // Before the level's start button and once it has ended the orca takes no orders, from the
  // keyboard either: it drifts to a stop as it does with the sticks let go.
  const bool steering = !GameManager::Instance || GameManager::Instance->playing();
  if (steering) {
    if (Input::getKeyDown(KeyCode::H)) body.Hit();
    if (Input::getButtonDown("Fire1")) body.Bite();
    if (Input::getKeyDown(KeyCode::K)) body.Death();
    if (Input::getKeyDown(KeyCode::L)) body.Rebirth();
    if (Input::getKeyDown(KeyCode::U)) approach(body.upDownSpeed, 1.0f, t);
    if (Input::getKey(KeyCode::N)) approach(body.upDownSpeed, -1.0f, t);
    if (Input::getKey(KeyCode::R)) approach(body.rollSpeed, 1.0f, t);
    if (Input::getKey(KeyCode::T)) approach(body.rollSpeed, -1.0f, t);
  }
  approach(body.upDownSpeed, 0.0f, t);
  approach(body.rollSpeed, 0.0f, t);
  body.turnSpeed = steering ? Input::getAxis("Horizontal") : 0.0f;
  body.forwardSpeed = steering ? Input::getAxis("Vertical") : 0.0f;
}

void describe_OrcaUserController() { orca::describe<OrcaUserController>("OrcaUserController"); }

}  // namespace game
