// Lifts its object to the top of the scene and carries it across scene changes for as long as
// the player exists; it goes when the player does.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Unparent : public orca::Component {
 public:
  orca::Ref<orca::GameObject> player;

  void start() override;
  void update() override;
};

void describe_Unparent();

}  // namespace game
