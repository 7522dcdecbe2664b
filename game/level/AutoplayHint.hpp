// What a level asks of a player who cannot read its description, for the autoplay bot: the
// places to swim to in order (the first one shown is next), a button to keep tapping, and a
// creature to keep away from.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class AutoplayHint : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> route;
  orca::Ref<orca::Button> tap;
  float tapInterval = 0.15f;
  orca::Ref<orca::GameObject> avoid;
  float avoidRadius = 12;
  // The depth to swim the route at (a boat's keel, say); 0 keeps each place's own.
  float depth = 0;

  // The first place of the route that is shown, if any.
  orca::GameObject* next() const;
};

void describe_AutoplayHint();

}  // namespace game
