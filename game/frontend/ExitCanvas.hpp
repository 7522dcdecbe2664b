// Closes a canvas and its camera, unless one of three buttons is still showing, and brings the
// on-screen controls back through the HUD popup manager on `gameManager`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ExitCanvas : public orca::Component {
 public:
  orca::Ref<orca::GameObject> btn;
  orca::Ref<orca::GameObject> btn1;
  orca::Ref<orca::GameObject> btn2;
  orca::Ref<orca::GameObject> canvas;
  orca::Ref<orca::GameObject> cam;
  orca::Ref<orca::GameObject> gameManager;

  // Bound to the canvas's close button.
  void CanvasClose();
};

void describe_ExitCanvas();

}  // namespace game
