#include "game/combat/SwitchAimModeC.hpp"

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/follow_camera.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void SwitchAimModeC::update() {
  // The edge of the key held, not its down event: the on-screen button presses it while the UI
  // handles the touch, after this frame's updates may have run.
  bool held = orca::Input::getKey(kKey);
  bool pressed = held && !held_;
  held_ = held;
  if (!orca::combat::playing()) return;
  if (pressed) SwitchAim();
  if (!aiming_) return;
  orca::FollowCamera* cam = camera();
  auto* mover = gameObject().getComponent<orca::ThirdPersonController>();
  if (!cam || !mover) return;
  // The fighter turns with the camera, so the crosshair in the middle is where shots go.
  orca::vec3 ahead = cam->transform().forward();
  ahead.y = 0;
  orca::combat::turnTowards(gameObject(), transform().position() + ahead * 10.0f,
                            mover->stationaryTurnSpeed * orca::engine().time.deltaTime);
}

void SwitchAimModeC::onDisable() {
  if (aiming_) setAiming(false);
}

void SwitchAimModeC::SwitchAim() { setAiming(!aiming_); }

void SwitchAimModeC::setAiming(bool on) {
  aiming_ = on;
  orca::AttackTrigger& attack = orca::must(gameObject().getComponent<orca::AttackTrigger>());
  orca::FollowCamera* cam = camera();
  if (on) {
    freeRange_ = attack.aimRange;
    attack.aimRange = 0;
    if (cam) {
      freeDistance_ = cam->distance;
      freePitch_ = cam->pitch;
      cam->distance = freeDistance_ * kCloser;
      cam->pitch = kAimPitch;
    }
  } else {
    attack.aimRange = freeRange_;
    if (cam) {
      cam->distance = freeDistance_;
      cam->pitch = freePitch_;
    }
  }
  showCrosshair(on);
}

// The follow camera that follows this fighter.
orca::FollowCamera* SwitchAimModeC::camera() const {
  for (orca::FollowCamera* cam : orca::engine().findObjectsOfType<orca::FollowCamera>())
    if (cam->target.get() == &gameObject()) return cam;
  return nullptr;
}

void SwitchAimModeC::showCrosshair(bool on) {
  if (orca::GameObject* mark = orca::engine().activeScene().findPath(kCrosshair)) mark->setActive(on);
}

void describe_SwitchAimModeC() {
  orca::describe<SwitchAimModeC>("SwitchAimModeC").op("SwitchAim", &SwitchAimModeC::SwitchAim);
}

}  // namespace game
