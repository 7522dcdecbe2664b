// A destination: the player reaching its trigger volume wins the level when `go` is set (the
// key item was fetched first) and loses it otherwise.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Lvl6scr : public orca::Component {
 public:
  orca::Ref<orca::GameObject> gamemanager;
  bool go = false;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_Lvl6scr();

}  // namespace game
