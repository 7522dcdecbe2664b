// Picks one of three scenery variants by the saved level number: levels 1-4 the first,
// 5-8 the second, 9-12 the third; other levels leave the scene as it is.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class changehouse : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> houses;

  void start() override;
};

void describe_changehouse();

}  // namespace game
