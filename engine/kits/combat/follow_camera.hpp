// The fight's camera, on the main camera itself: stands `distance` behind and above its target,
// orbits it with the right stick and the pointer, follows it smoothly, and shakes on request.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace orca {

class FollowCamera : public Component {
 public:
  Ref<GameObject> target;
  float distance = 14.0f;
  float lookHeight = 2.0f;
  float pitch = 22.0f;
  float minPitch = 5.0f;
  float maxPitch = 60.0f;
  float orbitSpeed = 120.0f;
  float followSpeed = 6.0f;

  void start() override;
  void lateUpdate() override;

  // Shakes the view by up to `strength` units for `duration` seconds, fading out.
  void Shake(float strength, float duration);
  void ShakeBrief(float strength) { Shake(strength, 0.3f); }
  float yaw() const { return yaw_; }
  bool shaking() const { return shakeLeft_ > 0; }

  // The follow camera that travels with the player across scene loads, if there is one.
  static FollowCamera* traveller();

 private:
  vec3 wanted() const;
  float yaw_ = 0;
  float shakeStrength_ = 0;
  float shakeTime_ = 0;
  float shakeLeft_ = 0;
  bool placed_ = false;
};

void describe_FollowCamera();

}  // namespace orca
