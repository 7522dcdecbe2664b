// The sound-manager service: master, music and sound volumes (0..1, multiplied into all it
// plays), one music track at a time with fades that can outlive scene loads, sounds and
// interface sounds. Audio sources on scene objects are not affected by these volumes.
//
//   music output     = track volume × fade × music volume × master volume
//   sound, UI sound  = volume × sound volume × master volume
//
// Starting music while a track plays fades the old one out over its own fade-out time while
// the new one fades in; starting the track that is already playing changes nothing. Music
// started with `persist` false stops (fading out) when another scene takes over; persisting
// music plays on. Sounds stop when another scene takes over; interface sounds play to their
// end. A null clip plays nothing and returns an empty handle. With no audio system in the
// engine the volumes are still kept and nothing plays.
#pragma once
#include <cstdint>

#include "engine/audio/sound_clip.hpp"

namespace orca {

struct SoundHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundHandle&) const = default;
};

class SoundManagerService {
 public:
  static float masterVolume();
  static void setMasterVolume(float v);  // clamped to 0..1
  static float musicVolume();
  static void setMusicVolume(float v);
  static float soundVolume();
  static void setSoundVolume(float v);

  static SoundHandle playMusic(const AssetPtr<SoundClip>& clip, float volume = 1.0f, bool loop = true,
                               bool persist = false, float fadeInSeconds = 0.0f, float fadeOutSeconds = 0.0f);
  // Fades the current track out over its fade-out time.
  static void stopMusic();
  static SoundHandle playSound(const AssetPtr<SoundClip>& clip, float volume = 1.0f, bool loop = false);
  static SoundHandle playUISound(const AssetPtr<SoundClip>& clip, float volume = 1.0f);
  static void stop(SoundHandle h);

  static bool isPlaying(SoundHandle h);
  // The track playing (or fading in); null when none.
  static AssetPtr<SoundClip> currentMusic();
  static SoundHandle currentMusicHandle();
  // What the backend plays `h` at now (after fades and volumes); 0 when not playing.
  static float outputVolume(SoundHandle h);
};

}  // namespace orca
