// Picks the level variant of a gameplay scene: switches on the variant of the saved level
// number (or of its own `key`) as soon as it is created, before any component starts.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class lvl : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> lvls;
  bool UseMyKey = false;
  int key = 0;

  void awake() override;
};

void describe_lvl();

}  // namespace game
