// Switches an object off when anything enters the volume.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class DeActivator : public orca::Component {
 public:
  orca::Ref<orca::GameObject> obj;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_DeActivator();

}  // namespace game
