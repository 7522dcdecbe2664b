// The sound-manager service's state inside the audio system: the music tracks (the current
// one and any still fading out), the sounds it started, and their volumes and fades.
#pragma once
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_manager_service.hpp"

namespace orca {

class SoundManagerState {
 public:
  explicit SoundManagerState(AudioBackend& backend) : backend_(backend) {}

  SoundHandle playMusic(const AssetPtr<SoundClip>& clip, float volume, bool loop, bool persist, float fadeIn,
                        float fadeOut);
  void stopMusic();
  SoundHandle playSound(const AssetPtr<SoundClip>& clip, float volume, bool loop, bool ui);
  void stop(SoundHandle h);
  bool isPlaying(SoundHandle h) const;
  float outputVolume(SoundHandle h) const;
  AssetPtr<SoundClip> currentMusic() const;
  SoundHandle currentMusicHandle() const;

  // Once per frame after the backend has advanced: fades, volumes, ended voices.
  void update(float dt);
  // Another scene took over: music that does not persist fades out, sounds stop.
  void sceneChanged();

 private:
  enum class Phase { In, Steady, Out };
  struct Track {
    SoundHandle handle;
    VoiceId voice;
    AssetPtr<SoundClip> clip;
    float volume;
    bool persist;
    float fadeIn, fadeOut;
    float fade;
    Phase phase;
  };
  struct Sound {
    SoundHandle handle;
    VoiceId voice;
    float volume;
    bool ui;
  };
  Track* current();
  const Track* current() const;
  void beginFadeOut(Track& t);
  float trackVolume(const Track& t) const;
  VoiceId voiceOf(SoundHandle h) const;

  AudioBackend& backend_;
  std::vector<Track> tracks_;  // the current one last
  std::vector<Sound> sounds_;
  uint32_t next_ = 0;
};

}  // namespace orca
