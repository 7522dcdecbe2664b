/*
 * On a collision, checks the tag of the other object and destroys that one; the object carrying
 * this component stays.
 */
#include "game/combat/destroybullet.hpp"

#include "engine/physics/collision.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void destroybullet::onCollisionEnter(orca::Collision& collision) {
  orca::GameObject& other = collision.gameObject();
  if (other.compareTag("boatbullet")) orca::engine().destroy(&other);
}

void describe_destroybullet() { orca::describe<destroybullet>("destroybullet"); }

}  // namespace game
