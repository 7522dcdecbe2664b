/*
 * Casts a ray each frame and hands the inverted answer to the button switch, while the fish is
 * shown and hidden through two named operations.
 */
#include "game/creatures/Upraycast.hpp"

#include "engine/reflect/describe.hpp"
#include "game/creatures/RayProbe.hpp"
#include "game/creatures/up.hpp"

namespace game {

void Upraycast::update() {
  // The ray follows the object's own up axis, so it tilts with the object.
  bool hit = probe::hits(transform().position(), transform().up(), distance, layerMask);
  switch_.set(*upbutton, !hit);
}

void Upraycast::Enablefish() { fish->setActive(true); }

void Upraycast::disablefish() { fish->setActive(false); }

void describe_Upraycast() {
  orca::describe<Upraycast>("Upraycast")
      .field<&Upraycast::layerMask>("layerMask")
      .field<&Upraycast::distance>("distance")
      .field<&Upraycast::upbutton>("upbutton")
      .field<&Upraycast::fish>("fish")
      .op("Enablefish", &Upraycast::Enablefish)
      .op("disablefish", &Upraycast::disablefish);
}

}  // namespace game
