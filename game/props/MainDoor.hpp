// A main door that opens for anything walking in (its "MainDoor" parameter set to `value`) and
// closes three seconds after each exit.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class MainDoor : public orca::Component {
 public:
  orca::Ref<orca::Animator> MainDoorAnim;
  int value = 0;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  orca::Co Close();
};

void describe_MainDoor();

}  // namespace game
