// Plays the sound source on its own object once, `delayTime` seconds of game time after it
// started.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class AudioPlayer : public orca::Component {
 public:
  float delayTime = 0.0f;
  orca::Ref<orca::AudioSource> audioFile;
  double startTime = 0.0;
  bool audioPlayed = false;

  void start() override;
  void update() override;
};

void describe_AudioPlayer();

}  // namespace game
