// One ring of a ring chain: the player passing it moves the chain on to the next ring, and the
// last ring wins the level.
#pragma once
#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class AudioManager;

class CheckPointsTriggerd : public orca::Component {
 public:
  orca::Ref<orca::GameObject> CheckPoints;
  orca::Ref<game::AudioManager> audioManager;
  orca::Ref<orca::GameObject> GameManager;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_CheckPointsTriggerd();

}  // namespace game
