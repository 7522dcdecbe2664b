/*
 * Sets up audio at start: describes AudioSource, then ties the clip kind to its generator
 * function.
 */
#include "engine/audio/register_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_assets.hpp"
#include "engine/audio/sound_clip.hpp"

namespace orca {

void registerAudio() {
  describe_AudioSource();
  Assets::registerGenerator(SoundClip::kKind, generateClip);
}

}  // namespace orca
