/*
 * Turns stick input into turning and walking, both driven by the character's own heading. The
 * update method builds a camera-relative wish and hands it to Move, which turns towards the wish
 * and walks only as far as the character already faces it. Move also feeds the animator, and is
 * called with a zero wish when play is off so that the walk animation stops.
 */
#include "engine/kits/combat/third_person_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/camera.hpp"

namespace orca {

namespace {
// The camera's forward and right, flattened onto the water.
void cameraAxes(vec3& forward, vec3& right) {
  // World axes serve as the fallback when there is no main camera or it looks straight up or down.
  forward = vec3(0, 0, 1);
  right = vec3(1, 0, 0);
  Camera* cam = Camera::main();
  if (!cam) return;
  vec3 f = cam->transform().forward();
  f.y = 0;
  if (glm::length(f) < 1e-4f) return;
  forward = glm::normalize(f);
  // A quarter turn of forward on the ground: (0, 0, 1) gives (1, 0, 0).
  right = vec3(forward.z, 0, -forward.x);
}
}  // namespace

void ThirdPersonController::update() {
  float dt = engine().time.deltaTime;
  if (!combat::playing()) {
    Move(vec3(0), dt);
    return;
  }
  vec3 forward, right;
  cameraAxes(forward, right);
  vec3 wish = forward * Input::getAxis("Vertical") + right * Input::getAxis("Horizontal");
  // Keeps diagonals from being faster: both axes at 1 would give a length of about 1.41. Shorter
  // wishes keep their length for slow walking.
  if (glm::length(wish) > 1) wish = glm::normalize(wish);
  Move(wish, dt);
}

void ThirdPersonController::Move(vec3 wish, float dt) {
  wish.y = 0;
  float amount = glm::length(wish);
  Animator* animator = gameObject().getComponent<Animator>();
  // A small dead zone, which also keeps the division below away from zero.
  if (amount < 0.05f) {
    if (animator) animator->setFloat("Forward", 0);
    if (animator) animator->setFloat("Turn", 0);
    return;
  }
  vec3 dir = wish / amount;
  // A wish to the side or behind gives 0, so the character turns on the spot before it walks.
  float ahead = std::max(0.0f, glm::dot(dir, transform().forward())) * amount;
  // Blends the two turn rates: with the defaults, ahead 0 gives 180 degrees a second, 0.5 gives
  // 270 and 1 gives 360.
  float turnSpeed = stationaryTurnSpeed + (movingTurnSpeed - stationaryTurnSpeed) * ahead;
  vec3 f = transform().forward();
  // Measured before turning, so the animator sees the whole angle still wanted; 45 degrees becomes
  // 0.5 below.
  float turn = glm::degrees(std::remainder(std::atan2(dir.x, dir.z) - std::atan2(f.x, f.z), 2 * glm::pi<float>()));
  combat::turnTowards(gameObject(), transform().position() + dir, turnSpeed * dt);
  combat::moveFighter(gameObject(), transform().forward() * moveSpeed * ahead * dt);
  if (animator) animator->setFloat("Forward", ahead);
  if (animator) animator->setFloat("Turn", std::clamp(turn / 90.0f, -1.0f, 1.0f));
}

void describe_ThirdPersonController() {
  describe<ThirdPersonController>("ThirdPersonController")
      .field<&ThirdPersonController::moveSpeed>("moveSpeed")
      .field<&ThirdPersonController::movingTurnSpeed>("movingTurnSpeed")
      .field<&ThirdPersonController::stationaryTurnSpeed>("stationaryTurnSpeed");
}

}  // namespace orca
