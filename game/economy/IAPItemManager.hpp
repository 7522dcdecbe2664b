// Shows what a shop list's saved selection names: of `gameObjects`, only the one at the value
// of `key` (a list's ItemName + "SelectedIndex") is switched on when the scene starts.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class IAPItemManager : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> gameObjects;
  std::string key;

  void start() override;
};

void describe_IAPItemManager();

}  // namespace game
