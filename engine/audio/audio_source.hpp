// A sound source on a scene object: plays its clip (once or looping) and overlapping one-shots.
// Plays on enable when `playOnAwake` is set; disabling or removing it stops everything it plays.
// Its volume is its own: the sound-manager volumes do not apply.
#pragma once
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/core/component.hpp"

namespace orca {

class AudioSource : public Component {
 public:
  AssetPtr<SoundClip> clip;
  float volume = 1.0f;  // 0..1, may change while playing
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  void onEnable() override;
  void lateUpdate() override;
  void onDisable() override;

  // (Re)starts `clip` from its beginning; nothing without a clip.
  void play();
  void stop();
  // Plays `shot` once at volume × volumeScale, overlapping whatever this source plays.
  void playOneShot(const AssetPtr<SoundClip>& shot, float volumeScale = 1.0f);
  // Whether the clip started by play() still sounds (one-shots do not count).
  bool isPlaying() const;
  // Seconds into the clip started by play().
  float time() const;
  // Voices sounding now, the played clip and one-shots together.
  int voiceCount() const;

 private:
  struct Shot {
    VoiceId voice;
    float scale;
  };
  float outputVolume(float scale) const;
  VoiceId main_ = 0;
  std::vector<Shot> shots_;
  float pushedVolume_ = -1.0f;
};

void describe_AudioSource();

}  // namespace orca
