// The store-room door: the hand button shows for the player (and hides for anything else that
// walks in); pressing it opens the door with its sound and, five seconds on, rolls the bed out.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class morduedoor : public orca::Component {
 public:
  orca::Ref<orca::GameObject> doorToOpen;
  orca::Ref<orca::GameObject> morguebed;
  orca::Ref<orca::Button> hand;
  orca::Ref<orca::GameObject> dooropensound;

  void onTriggerEnter(orca::Collider& other) override;

  void actionbtndoor();
  orca::Co mordueedoor();
};

void describe_morduedoor();

}  // namespace game
