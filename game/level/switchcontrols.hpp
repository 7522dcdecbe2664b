// The driving-controls picker: its button pauses the game and opens the popup; each of the three
// choices sets how the car steers (1 on-screen buttons, 2 tilt, 3 steering wheel), closes the
// popup and lets the game run again.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class switchcontrols : public orca::Component {
 public:
  orca::Ref<orca::GameObject> btn;
  orca::Ref<orca::GameObject> controlpopup;
  orca::Ref<orca::GameObject> car;

  void controls();
  void ChangeControl1();
  void ChangeControl2();
  void ChangeControl3();

 private:
  void choose(int choice);
};

void describe_switchcontrols();

}  // namespace game
