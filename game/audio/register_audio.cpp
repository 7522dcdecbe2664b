#include "game/audio/register_audio.hpp"

#include "game/audio/AudioManager.hpp"
#include "game/audio/Equalizer.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/audio/UIClickSound.hpp"
#include "game/audio/speech_clip.hpp"

namespace game {

void register_audio() {
  describe_AudioManager();
  describe_Equalizer();
  describe_SoundManager();
  describe_UIClickSound();
  speech::registerSpeechClips();
}

}  // namespace game
