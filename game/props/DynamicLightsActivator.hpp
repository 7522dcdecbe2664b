// Switches a set of lights on when it starts.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class DynamicLightsActivator : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> lights;

  void start() override;
};

void describe_DynamicLightsActivator();

}  // namespace game
