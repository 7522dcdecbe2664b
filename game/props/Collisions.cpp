/*
 * Plays one sound at impact and, through a flag and a start time shared with update, a second one
 * that repeats while contact holds.
 */
#include "game/props/Collisions.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void Collisions::onCollisionEnter(orca::Collision&) {
  crash->play();
  collided = true;
  timer = static_cast<float>(orca::engine().time.time);
}

void Collisions::onCollisionExit(orca::Collision&) { collided = false; }

void Collisions::update() {
  float now = static_cast<float>(orca::engine().time.time);
  // More than 0.8 s must pass since the last enter event, which restarts the wait.
  if (now - timer > 0.8f && !beep->isPlaying() && collided) beep->play();
}

void describe_Collisions() {
  orca::describe<Collisions>("Collisions").field<&Collisions::crash>("crash").field<&Collisions::beep>("beep");
}

}  // namespace game
