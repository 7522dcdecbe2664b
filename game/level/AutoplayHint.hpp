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
  // Buttons pressed whenever they show (an action button, a dialogue's skip), once a second.
  std::vector<orca::Ref<orca::Button>> press;
  orca::Ref<orca::GameObject> avoid;
  float avoidRadius = 12;
  // The depth to swim the route at (a boat's keel, say); 0 keeps each place's own.
  float depth = 0;
  // Above 0: a place also counts as done once the orca came this near (gates that stay shown).
  float passWithin = 0;

  // The first place of the route that is shown and not yet passed, if any.
  orca::GameObject* next(orca::vec3 from);

 private:
  size_t passed_ = 0;
};

void describe_AutoplayHint();

}  // namespace game
