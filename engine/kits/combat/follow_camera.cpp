/*
 * Places the camera on a sphere round a pivot above its target. Input changes yaw_ and pitch,
 * wanted turns them into a goal position, and lateUpdate eases towards it before adding any shake.
 * Shake merely stores a strength and a countdown, which lateUpdate plays out over the following
 * frames.
 */
#include "engine/kits/combat/follow_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void FollowCamera::start() {
  if (GameObject* t = target.get()) {
    vec3 f = t->transform().forward();
    // Starts with the target's own heading, so the first view is from behind it.
    yaw_ = glm::degrees(std::atan2(f.x, f.z));
  }
}

// Reads target unchecked; lateUpdate returns before calling it when there is none. At distance 14
// and pitch 22 the camera stands about 13 back and 5.2 above the pivot.
vec3 FollowCamera::wanted() const {
  vec3 pivot = target->transform().position() + vec3(0, lookHeight, 0);
  return pivot + math::euler(vec3(pitch, yaw_, 0)) * vec3(0, 0, -distance);
}

void FollowCamera::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  float dt = engine().time.deltaTime;
  yaw_ += (Input::getAxis("RightStickHorizontal") + Input::getAxis("Mouse X")) * orbitSpeed * dt;
  pitch = std::clamp(pitch - (Input::getAxis("RightStickVertical") + Input::getAxis("Mouse Y")) * orbitSpeed * dt,
                     minPitch, maxPitch);
  vec3 goal = wanted();
  // The exponential makes the easing independent of frame rate: at followSpeed 6 and 60 frames a
  // second, about 9.5 percent of the gap closes per frame. The first placement jumps straight to
  // the goal.
  vec3 pos = placed_ ? glm::mix(transform().position(), goal, 1.0f - std::exp(-followSpeed * dt)) : goal;
  placed_ = true;
  vec3 pivot = t->transform().position() + vec3(0, lookHeight, 0);
  vec3 shake(0);
  if (shakeLeft_ > 0) {
    shakeLeft_ -= dt;
    // Fades linearly: strength 1 over 0.3 seconds is down to 0.5 with 0.15 left. The inner max
    // stops the last frame from going negative.
    float s = shakeStrength_ * std::max(0.0f, shakeLeft_) / std::max(shakeTime_, 1e-3f);
    shake = vec3(Random::range(-s, s), Random::range(-s, s), Random::range(-s, s));
  }
  transform().setPosition(pos + shake);
  // The same offset moves the camera and the point it looks at, so the view shifts without
  // swinging.
  transform().lookAt(pivot + shake);
}

// A new shake replaces the one still running.
void FollowCamera::Shake(float strength, float duration) {
  shakeStrength_ = strength;
  shakeTime_ = duration;
  shakeLeft_ = duration;
}

FollowCamera* FollowCamera::traveller() {
  FollowCamera* found = nullptr;
  engine().forEachObject([&](GameObject& o) {
    if (!found && o.scene() == &engine().persistentScene()) found = o.getComponent<FollowCamera>();
  });
  return found;
}

// The registered "Shake" is ShakeBrief, which takes a strength alone and lasts 0.3 seconds.
void describe_FollowCamera() {
  describe<FollowCamera>("FollowCamera")
      .field<&FollowCamera::target>("target")
      .field<&FollowCamera::distance>("distance")
      .field<&FollowCamera::lookHeight>("lookHeight")
      .field<&FollowCamera::pitch>("pitch")
      .field<&FollowCamera::minPitch>("minPitch")
      .field<&FollowCamera::maxPitch>("maxPitch")
      .field<&FollowCamera::orbitSpeed>("orbitSpeed")
      .field<&FollowCamera::followSpeed>("followSpeed")
      .op("Shake", &FollowCamera::ShakeBrief);
}

}  // namespace orca
