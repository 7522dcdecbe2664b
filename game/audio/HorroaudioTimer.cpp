/*
 * Polls the clock and the source on each update until the one play has been started.
 */
#include "game/audio/HorroaudioTimer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void HorroaudioTimer::start() { StartTime = orca::engine().time.time; }

void HorroaudioTimer::update() {
  // The clock runs on meanwhile: with timer 4.5 and a sound ending at 6 seconds, the play follows
  // at 6, not 10.5.
  if (AudioFile->isPlaying() || enterd) return;
  if (orca::engine().time.time - StartTime < timer) return;
  enterd = true;
  AudioFile->play();
}

void describe_HorroaudioTimer() {
  using H = HorroaudioTimer;
  orca::describe<H>("HorroaudioTimer")
      .field<&H::AudioFile>("AudioFile")
      .field<&H::timer>("timer")
      .field<&H::StartTime>("StartTime")
      .field<&H::enterd>("enterd");
}

}  // namespace game
