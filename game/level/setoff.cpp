/*
 * Tests the entering object's tag three times independently; what gets switched off is the
 * referenced `boy` or `girl`, not the entering object itself.
 */
#include "game/level/setoff.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void setoff::onTriggerEnter(orca::Collider& other) {
  const orca::GameObject& o = other.gameObject();
  if (o.compareTag("b")) boy->setActive(false);
  if (o.compareTag("g")) girl->setActive(false);
  if (o.compareTag("boxx")) gameObject().setActive(false);
}

void describe_setoff() { orca::describe<setoff>("setoff").field<&setoff::boy>("boy").field<&setoff::girl>("girl"); }

}  // namespace game
