// Plays `Audio` for every collider that enters its trigger volume: at once, or `timer`
// seconds later when `delayTime` is set.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class SoundPlayer : public orca::Component {
 public:
  orca::Ref<orca::AudioSource> Audio;
  bool delayTime = false;
  float timer = 0.0f;

  void onTriggerEnter(orca::Collider& other) override;

  void PlaySound();
};

void describe_SoundPlayer();

}  // namespace game
