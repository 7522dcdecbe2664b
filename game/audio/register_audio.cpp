/*
 * Gathers the registration of the audio components and the speech clip generator behind one call.
 */
#include "game/audio/register_audio.hpp"

#include "game/audio/AudioManager.hpp"
#include "game/audio/AudioPlayer.hpp"
#include "game/audio/Equalizer.hpp"
#include "game/audio/HorroaudioTimer.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/audio/SoundPlayer.hpp"
#include "game/audio/UIClickSound.hpp"
#include "game/audio/footstepsinitiate.hpp"
#include "game/audio/speech_clip.hpp"

namespace game {

// A new audio component needs its describe function called here as well.
void register_audio() {
  describe_AudioManager();
  describe_AudioPlayer();
  describe_Equalizer();
  describe_HorroaudioTimer();
  describe_SoundManager();
  describe_SoundPlayer();
  describe_UIClickSound();
  describe_footstepsinitiate();
  // This one registers an asset generator, not a component.
  speech::registerSpeechClips();
}

}  // namespace game
