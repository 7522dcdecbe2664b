/*
 * Switches the water object by trigger events, ignoring colliders that are not tagged as the main
 * camera.
 */
#include "game/presentation/WaterDisplay.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
bool isCamera(const orca::Collider& c) { return c.gameObject().compareTag("MainCamera"); }
}  // namespace

void WaterDisplay::onTriggerEnter(orca::Collider& other) {
  if (isCamera(other)) water->setActive(true);
}

// Repeats the activation while the camera stays inside, so water switched off by other code comes
// back.
void WaterDisplay::onTriggerStay(orca::Collider& other) {
  if (isCamera(other)) water->setActive(true);
}

void WaterDisplay::onTriggerExit(orca::Collider& other) {
  if (isCamera(other)) water->setActive(false);
}

void describe_WaterDisplay() { orca::describe<WaterDisplay>("WaterDisplay").field<&WaterDisplay::water>("water"); }

}  // namespace game
