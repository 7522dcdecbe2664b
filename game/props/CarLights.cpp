/*
 * Keeps a light object inactive until a trigger entry, then activates it and plays its animation.
 */
#include "game/props/CarLights.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void CarLights::start() {
  lightToActivate->setActive(false);
  // Fetched once here; onTriggerEnter plays through this reference.
  anim = lightToActivate->getComponent<orca::Animation>();
}

void CarLights::onTriggerEnter(orca::Collider&) {
  lightToActivate->setActive(true);
  anim->play();
}

void describe_CarLights() {
  orca::describe<CarLights>("CarLights").field<&CarLights::lightToActivate>("lightToActivate");
}

}  // namespace game
