// A door worked by the hand button: the button shows while the player stands at the door, and
// pressing it swings the door shut and plays the door sound for five seconds.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class doorclose : public orca::Component {
 public:
  orca::Ref<orca::GameObject> doorToOpen;
  orca::Ref<orca::Button> hand;
  orca::Ref<orca::GameObject> dooropensound;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void actionbtndoor();

 private:
  orca::Co doorsound();
};

void describe_doorclose();

}  // namespace game
