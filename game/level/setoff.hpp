// A volume that sends the boy ("b") or the girl ("g") off when they reach it, and puts itself
// away when a box ("boxx") lands in it.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class setoff : public orca::Component {
 public:
  orca::Ref<orca::GameObject> boy;
  orca::Ref<orca::GameObject> girl;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_setoff();

}  // namespace game
