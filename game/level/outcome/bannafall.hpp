// A banana peel the player slips on, once: the fall plays, the event camera shows it, the level
// is won and its sound plays.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class bannafall : public orca::Component {
 public:
  orca::Ref<orca::GameObject> myPlayer;
  orca::Ref<orca::GameObject> sucesssound;
  bool a = false;
  orca::Ref<orca::GameObject> evcam;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_bannafall();

}  // namespace game
