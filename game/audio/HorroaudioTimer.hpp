// A creak that comes once, `timer` seconds of game time after it started, and never over its
// own sound: while `AudioFile` still plays it waits for it to end.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class HorroaudioTimer : public orca::Component {
 public:
  orca::Ref<orca::AudioSource> AudioFile;
  float timer = 4.5f;
  double StartTime = 0.0;
  bool enterd = false;

  void start() override;
  void update() override;
};

void describe_HorroaudioTimer();

}  // namespace game
