// A chaser the player must evade for a fixed time: every touch of the "Player" empties a fifth
// of the bar (and a little more); an empty bar loses the level, and outlasting the clock wins it.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class catchplayer : public orca::Component {
 public:
  static constexpr float kPerHit = 0.2f;

  bool timerIsRunning = false;
  float timeRemaining = 60;
  orca::Ref<orca::Text> timeText;
  orca::Ref<orca::Image> Mask;
  orca::Ref<orca::GameObject> AM;
  orca::Ref<orca::GameObject> progresBarr;
  orca::Ref<orca::GameObject> moral;
  orca::Ref<orca::GameObject> timeeText;
  bool d = false;

  void start() override;
  void update() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onCollisionEnter(orca::Collision& collision) override;

 private:
  void caught(orca::GameObject& other);
  void outlasted();
};

void describe_catchplayer();

}  // namespace game
