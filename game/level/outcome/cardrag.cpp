/*
 * Writes the drag to the body of `car`, not to the collider that entered, so `car` must be set and
 * carry a Rigidbody.
 */
#include "game/level/outcome/cardrag.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void cardrag::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "PlayerVehicle")) orca::must(car->getComponent<orca::Rigidbody>()).drag = kDrag;
}

void describe_cardrag() { orca::describe<cardrag>("cardrag").field<&cardrag::car>("car"); }

}  // namespace game
