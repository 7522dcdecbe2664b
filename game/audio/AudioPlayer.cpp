/*
 * Notes the clock and looks up the source in start, then compares the elapsed time with the delay
 * on each update.
 */
#include "game/audio/AudioPlayer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void AudioPlayer::start() {
  audioFile = gameObject().getComponent<orca::AudioSource>();
  startTime = orca::engine().time.time;
}

void AudioPlayer::update() {
  // With a start at 10.0 and a delayTime of 2, updates before 12.0 return here.
  if (audioPlayed || orca::engine().time.time - startTime < delayTime) return;
  audioPlayed = true;
  audioFile->play();
}

void describe_AudioPlayer() {
  orca::describe<AudioPlayer>("AudioPlayer")
      .field<&AudioPlayer::delayTime>("delayTime")
      .field<&AudioPlayer::audioFile>("audioFile")
      .field<&AudioPlayer::startTime>("startTime")
      .field<&AudioPlayer::audioPlayed>("audioPlayed");
}

}  // namespace game
