// The physics debug view in the picture: while Physics::debugView() is on, the collider
// outlines and the frame's rays (Physics::debugLines()) become the renderer's debug lines for
// that frame. In window mode F3 turns the view on and off (it starts off). A System in the app,
// so that rendering and physics need not know each other.
#pragma once
#include "engine/core/system.hpp"

namespace app {

class PhysicsDebugView final : public orca::System {
 public:
  // `keyToggles`: F3 turns the view on and off (window mode).
  explicit PhysicsDebugView(bool keyToggles) : keyToggles_(keyToggles) {}

  // F3, once the frame's input is in.
  void afterUpdate() override;
  // Hands the lines over; it must be added before the RenderSystem so they are drawn this frame.
  void render() override;

 private:
  bool keyToggles_;
};

}  // namespace app
