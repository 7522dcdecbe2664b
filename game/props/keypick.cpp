/*
 * Activates the referenced object when a collider tagged "Player" enters; leaving the volume
 * doesn't hide it again.
 */
#include "game/props/keypick.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void keypick::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("Player")) pickkey1->setActive(true);
}

void describe_keypick() { orca::describe<keypick>("keypick").field<&keypick::pickkey1>("pickkey1"); }

}  // namespace game
