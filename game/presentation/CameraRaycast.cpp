/*
 * Casts a ray along the object's own up axis every frame and writes the outcome to the ripple
 * component beside it and to the global fog switch. Both are set on every update, so a change made
 * to them elsewhere lasts at most until the next one.
 */
#include "game/presentation/CameraRaycast.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/render_settings.hpp"
#include "game/presentation/ScreenFlowRipple.hpp"

namespace game {

namespace {
// A probe of no length meets nothing.
std::optional<orca::RaycastHit> probe(orca::vec3 origin, orca::vec3 direction, int distance, int mask) {
  // A negative distance is treated like zero. With the default of 0 nothing is ever hit, so ripple
  // and fog stay on.
  if (distance <= 0) return std::nullopt;
  return orca::Physics::raycast(origin, direction, static_cast<float>(distance), mask);
}
}  // namespace

void CameraRaycast::update() {
  // This is the object's local up, so a tilted camera probes at the same tilt and not straight up
  // in the world.
  const orca::vec3 origin = transform().position(), up = transform().up();
  auto hit = probe(origin, up, distance, layerMask);
  ScreenFlowRipple& ripple = orca::must(gameObject().getComponent<ScreenFlowRipple>());
  if (hit) {
    if (orca::Physics::debugView()) orca::DebugDraw::ray(origin, up * hit->distance, {1, 1, 0, 1});
    orca::log("Hit");
    ripple.setEnabled(false);
    // The fog switch is shared by the whole scene: with several of these components, the last to
    // update decides.
    orca::RenderSettings::fog = false;
  } else {
    ripple.setEnabled(true);
    orca::RenderSettings::fog = true;
  }
}

void describe_CameraRaycast() {
  orca::describe<CameraRaycast>("CameraRaycast")
      .field<&CameraRaycast::layerMask>("layerMask")
      .field<&CameraRaycast::distance>("distance");
}

}  // namespace game
