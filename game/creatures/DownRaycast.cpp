/*
 * Probes each frame along the object's own down axis, so the ray tilts with the object, and gives
 * the switch the inverted result: a hit means off.
 */
#include "game/creatures/DownRaycast.hpp"

#include "engine/reflect/describe.hpp"
#include "game/creatures/RayProbe.hpp"
#include "game/creatures/down.hpp"

namespace game {

void DownRaycast::update() {
  bool hit = probe::hits(transform().position(), -transform().up(), distance, layerMask);
  switch_.set(*downbutton, !hit);
}

void describe_DownRaycast() {
  orca::describe<DownRaycast>("DownRaycast")
      .field<&DownRaycast::layerMask>("layerMask")
      .field<&DownRaycast::distance>("distance")
      .field<&DownRaycast::downbutton>("downbutton");
}

}  // namespace game
