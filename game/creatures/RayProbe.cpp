/*
 * Answers a yes-or-no question with one physics ray, and draws and logs only the hits.
 */
#include "game/creatures/RayProbe.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/debug_draw.hpp"

namespace game::probe {

bool hits(orca::vec3 origin, orca::vec3 direction, int distance, int layerMask) {
  if (distance <= 0) return false;
  auto hit = orca::Physics::raycast(origin, direction, static_cast<float>(distance), layerMask);
  if (!hit) return false;
  // Multiplying by the hit distance ends a unit-length ray at the hit.
  if (orca::Physics::debugView()) orca::DebugDraw::ray(origin, direction * hit->distance, {1, 1, 0, 1});
  orca::log("Hit");
  return true;
}

}  // namespace game::probe
