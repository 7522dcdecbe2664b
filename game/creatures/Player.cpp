#include "game/creatures/Player.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void Player::update() {
  if (orca::Input::getKeyDown(orca::KeyCode::Alpha1)) anim->play("idle", -1, 0.0f);
  run = orca::Input::getKey(orca::KeyCode::LeftShift);
  inputH = orca::Input::getAxis("Horizontal");
  inputV = orca::Input::getAxis("Vertical");
  anim->setFloat("inputH", inputH);
  anim->setFloat("inputV", inputV);
  anim->setBool("run", run);
  // The pace is per frame, as the walk was tuned: it grows with the frame time.
  const float dt = orca::engine().time.deltaTime;
  float z = inputV * 50.0f * dt;
  float x = 0.0f;
  if (z > 0.0f) {
    x = inputH * 20.0f * dt;
    if (run) {
      x *= 3.0f;
      z *= 3.0f;
    }
  }
  rbody->setVelocity(orca::vec3(x, 0.0f, z));
}

void describe_Player() {
  orca::describe<Player>("Player").field<&Player::anim>("anim").field<&Player::rbody>("rbody");
}

}  // namespace game
