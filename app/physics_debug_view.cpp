#include "app/physics_debug_view.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/debug_draw.hpp"

namespace app {

void PhysicsDebugView::afterUpdate() {
  if (!keyToggles_ || !orca::Input::getKeyDown(orca::KeyCode::F3)) return;
  orca::Physics::toggleDebugView();
  orca::log(std::string("Physics debug view ") + (orca::Physics::debugView() ? "on" : "off"));
}

void PhysicsDebugView::render() {
  if (!orca::Physics::debugView()) return;
  // Lines of no duration last to the end of this frame.
  for (const orca::DebugLine& l : orca::Physics::debugLines()) orca::DebugDraw::line(l.from, l.to, l.color);
}

}  // namespace app
