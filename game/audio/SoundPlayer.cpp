/*
 * Turns each trigger entry into a play of the source, directly or through a delayed call by name.
 */
#include "game/audio/SoundPlayer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void SoundPlayer::onTriggerEnter(orca::Collider&) {
  if (delayTime)
    invoke("PlaySound", timer);
  else
    PlaySound();
}

void SoundPlayer::PlaySound() { Audio->play(); }

void describe_SoundPlayer() {
  orca::describe<SoundPlayer>("SoundPlayer")
      .field<&SoundPlayer::Audio>("Audio")
      .field<&SoundPlayer::delayTime>("delayTime")
      .field<&SoundPlayer::timer>("timer")
      .op("PlaySound", &SoundPlayer::PlaySound);
}

}  // namespace game
