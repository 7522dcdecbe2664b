// A warning beep that sounds, again and again, from one second into a contact until it ends.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class CollisionStay : public orca::Component {
 public:
  orca::Ref<orca::AudioSource> beep;
  float StartTime = 0;
  bool CollidCheck = false;

  void update() override;
  void onCollisionEnter(orca::Collision& collision) override;
  void onCollisionExit(orca::Collision& collision) override;
};

void describe_CollisionStay();

}  // namespace game
