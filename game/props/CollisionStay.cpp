/*
 * Times a contact from its enter event and beeps while it lasts. The enter and exit handlers only
 * record state; update does the sounding.
 */
#include "game/props/CollisionStay.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void CollisionStay::onCollisionEnter(orca::Collision&) {
  CollidCheck = true;
  StartTime = static_cast<float>(orca::engine().time.time);
}

void CollisionStay::onCollisionExit(orca::Collision&) { CollidCheck = false; }

void CollisionStay::update() {
  float now = static_cast<float>(orca::engine().time.time);
  // A contact begun at 10.0 s first beeps at about 11.0 s; the isPlaying() test lets one beep
  // finish before the next starts.
  if (now - StartTime >= 1.0f && CollidCheck && !beep->isPlaying()) beep->play();
}

void describe_CollisionStay() {
  orca::describe<CollisionStay>("CollisionStay")
      .field<&CollisionStay::beep>("beep")
      .field<&CollisionStay::StartTime>("StartTime")
      .field<&CollisionStay::CollidCheck>("CollidCheck");
}

}  // namespace game
