// The reward-bubble spawner on a UI background: while no bubble is on its way it copies one
// of its bubble templates, at a random size and horizontal offset, under `back_ground`; a
// bubble that reaches its own trigger area is removed, and the next one comes 3 seconds later.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class bubblescript : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> prefab_bubble;
  // True while a bubble is on its way; shared by every spawner and bubble.
  static bool bubble_bool;
  orca::Ref<orca::GameObject> back_ground;
  orca::Ref<orca::GameObject> inst;
  int a = 0;
  float bubl = 0;
  int random_range = 0;

  void start() override;
  void update() override;
  void onTriggerEnter2D(orca::Collider2D& other) override;

  // Waits 3 seconds, then lets the next bubble come.
  orca::Co bubblebool();

 private:
  void spawn();
};

void describe_bubblescript();

}  // namespace game
