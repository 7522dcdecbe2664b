// Lets a key stand in for the pointer on the control of its own object: the key going down
// presses it (pointer down), going up releases it (pointer up) and then clicks it. On-screen
// buttons, and buttons that act while held, work from a keyboard this way. Events go to the
// nearest object from its own up that takes them, as a pointer's would; a press is taken only
// while a pointer could reach the control (its canvases on, no group making it non-interactable).
#pragma once
#include "engine/core/engine.hpp"
#include "engine/input/key_code.hpp"

namespace orca {

class KeyShortcut : public Component {
 public:
  KeyCode key = KeyCode::None;

  void update() override;
  void onDisable() override;  // a key held at that moment lets go, without a click

 private:
  void release(bool click);
  bool held_ = false;
};

}  // namespace orca
