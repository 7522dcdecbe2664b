// A crash sound at the moment of a collision, then a warning beep from 0.8 seconds on while the
// contact lasts.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class Collisions : public orca::Component {
 public:
  orca::Ref<orca::AudioSource> crash;
  orca::Ref<orca::AudioSource> beep;

  void update() override;
  void onCollisionEnter(orca::Collision& collision) override;
  void onCollisionExit(orca::Collision& collision) override;

 private:
  bool collided = false;
  float timer = 0;
};

void describe_Collisions();

}  // namespace game
