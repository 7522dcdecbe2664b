// The start of a lap race: holds the touch controls and the two rivals, counts "3", "2", "1",
// "GO" with a sound each, then releases the controls and starts the rivals along their paths.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class countdownrace : public orca::Component {
 public:
  orca::Ref<orca::GameObject> countdowntxt;
  orca::Ref<orca::GameObject> animal1;
  orca::Ref<orca::GameObject> animal2;
  orca::Ref<orca::AudioSource> sound_go;
  orca::Ref<orca::AudioSource> sound_3;
  orca::Ref<orca::AudioSource> sound_2;
  orca::Ref<orca::AudioSource> sound_1;
  orca::Ref<orca::GameObject> padctl_joystick;
  orca::Ref<orca::GameObject> padctl_trackpad;

  void start() override;

  orca::Co countdownn();

 private:
  void show(const char* step, orca::AudioSource& sound);
};

void describe_countdownrace();

}  // namespace game
