// Sits on the last level's variant: when that level starts it switches off what leads on to a
// further level (the complete popup's Next button), since there is no level after it.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class LastLevel : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> nextButtons;

  void start() override;
};

void describe_LastLevel();

}  // namespace game
