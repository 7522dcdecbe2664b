/*
 * Acts on a trigger touch from a collider tagged "fins", using the objects set in its three
 * described fields.
 */
#include "game/creatures/destroyboat.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void destroyboat::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("fins")) return;
  orca::Transform& boat = destroyparent->transform();
  // The wreck copies the boat's place and rotation, so this comes before the boat is destroyed.
  orca::engine().instantiate(*destroy, boat.position(), boat.rotation());
  gm->add();
  orca::engine().destroy(destroyparent.get());
}

void describe_destroyboat() {
  orca::describe<destroyboat>("destroyboat")
      .field<&destroyboat::destroy>("destroy")
      .field<&destroyboat::gm>("gm")
      .field<&destroyboat::destroyparent>("destroyparent");
}

}  // namespace game
