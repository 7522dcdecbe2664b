/*
 * Takes a mount from free to ridden and back by parenting it to the rider, and picks its animation
 * each frame. onTriggerEnter() leads to GetOn(), which saves the rider's speed and raises it;
 * GetOff() restores the speed and detaches the mount. The get-on and get-off clips play once, and
 * while busy() reports one running, update() leaves the animation alone.
 */
#include "game/combat/MountLegacyC.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void MountLegacyC::start() { play(idleAnimation, false); }

void MountLegacyC::update() {
  orca::GameObject* r = rider_.get();
  // The edge of the key held (the on-screen button presses it while the UI handles the touch).
  bool held = orca::Input::getKey(kGetOffKey);
  // True only on the frame the key goes from up to held, so a key kept down counts once.
  bool off = held && !offHeld_;
  offHeld_ = held;
  if (r && (r->removalPending() || !orca::combat::playing() || off)) {
    GetOff();
    // Makes the rest of this frame treat the mount as free.
    r = nullptr;
  }
  if (busy()) return;
  if (!r) return play(idleAnimation, false);
  float dt = orca::engine().time.deltaTime;
  orca::vec3 at = r->transform().position();
  // The speed limit is scaled to this frame: at dt 0.02 the rider must have moved more than 0.5 *
  // 0.02 = 0.01 units. A frame with no elapsed time counts as standing.
  bool moving = dt > 0 && glm::length(at - lastRiderAt_) > kMovingSpeed * dt;
  lastRiderAt_ = at;
  play(moving ? movingAnimation : ridingAnimation, false);
}

void MountLegacyC::onTriggerEnter(orca::Collider& other) {
  orca::GameObject& body = other.gameObject();
  // A mount already ridden ignores other players, so the saved rider and speed are not
  // overwritten.
  if (rider_ || !body.compareTag("Player") || !orca::combat::playing()) return;
  GetOn(body);
}

void MountLegacyC::GetOn(orca::GameObject& rider) {
  rider_ = &rider;
  lastRiderAt_ = rider.transform().position();
  orca::Transform& t = transform();
  t.setParent(&rider.transform(), false);
  // The offset is local to the rider, so the mount follows its moves and turns with no work in
  // update().
  t.setLocalPosition({0, -kSeatDepth, kSeatAhead});
  t.setLocalRotation(orca::quat(1, 0, 0, 0));
  if (auto* mover = rider.getComponent<orca::ThirdPersonController>()) {
    // Saved before the raise: a speed of 5 becomes 8, and GetOff() puts 5 back.
    riderSpeed_ = mover->moveSpeed;
    mover->moveSpeed = riderSpeed_ * kSpeedUp;
  }
  play(getOnAnimation, true);
}

void MountLegacyC::GetOff() {
  orca::GameObject* r = rider_.get();
  rider_ = nullptr;
  if (!r) return;
  if (auto* mover = r->getComponent<orca::ThirdPersonController>()) mover->moveSpeed = riderSpeed_;
  // It stays where the rider left it, level with the rider again.
  orca::Transform& t = transform();
  t.setParent(nullptr, true);
  gameObject().moveToScene(&orca::engine().activeScene());  // a rider kept across loads keeps no mount
  orca::vec3 p = t.position();
  t.setPosition({p.x, r->transform().position().y, p.z});
  play(getOffAnimation, true);
}

void MountLegacyC::play(const ClipPtr& clip, bool once) {
  orca::Animation* anim = animation();
  if (!clip || !anim) return;
  once_ = once;
  // update() asks for the same clip every frame, so a repeat is dropped here to avoid restarting
  // the fade; a one-time clip starts again regardless.
  if (playing_ == clip->name && !once) return;
  playing_ = clip->name;
  anim->addClip(clip);
  anim->crossFade(clip->name, 0.2f);
}

// Also clears once_ when the clip has ended, which lets update() choose clips again.
bool MountLegacyC::busy() {
  orca::Animation* anim = animation();
  if (!once_ || !anim) return false;
  if (anim->isPlaying(playing_)) return true;
  once_ = false;
  return false;
}

orca::Animation* MountLegacyC::animation() const { return gameObject().getComponent<orca::Animation>(); }

void describe_MountLegacyC() {
  orca::describe<MountLegacyC>("MountLegacyC")
      .field<&MountLegacyC::idleAnimation>("idleAnimation")
      .field<&MountLegacyC::movingAnimation>("movingAnimation")
      .field<&MountLegacyC::getOnAnimation>("getOnAnimation")
      .field<&MountLegacyC::getOffAnimation>("getOffAnimation")
      .field<&MountLegacyC::ridingAnimation>("ridingAnimation")
      .op("GetOff", &MountLegacyC::GetOff);
}

}  // namespace game
