// The brake button: hides the vehicle controls and drags the vehicle to a stop (drag 20) for
// one second, then lets it roll (drag 0) and shows the controls again.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class controlsoff : public orca::Component {
 public:
  orca::Ref<orca::Rigidbody> rb2;
  orca::Ref<orca::GameObject> vcontrols;

  void btncontrols();

 private:
  orca::Co release();
};

void describe_controlsoff();

}  // namespace game
