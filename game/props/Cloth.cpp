/*
 * Plays the object's own audio source on a collision; hits that land while it is still sounding
 * are dropped and don't restart it.
 */
#include "game/props/Cloth.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void Cloth::start() { cloth = gameObject().getComponent<orca::AudioSource>(); }

void Cloth::onCollisionEnter(orca::Collision&) {
  if (!cloth->isPlaying()) cloth->play();
}

void describe_Cloth() { orca::describe<Cloth>("Cloth"); }

}  // namespace game
