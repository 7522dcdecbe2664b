// A locked door: while the player holds its key the hand button shows at the door; pressing it
// hands over the inventory's spear, opens the door with its sound, uses the key up and completes
// the level's task named by ObjectiveName.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class lockeddoor : public orca::Component {
 public:
  orca::Ref<orca::GameObject> doorToOpen;
  orca::Ref<orca::Button> hand;
  orca::Ref<orca::Button> keypanelbtn;
  orca::Ref<orca::GameObject> dooropensound;
  orca::Ref<orca::GameObject> key1;
  std::string ObjectiveName;

  void onTriggerEnter(orca::Collider& other) override;

  void actionbtndoor();

 private:
  orca::Co doorsound();
};

void describe_lockeddoor();

}  // namespace game
