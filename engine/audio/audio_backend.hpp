// What the audio system asks of a backend: voices that play a clip at a volume, once or looping.
// Fades and the volume settings are worked out above the backend, so every backend behaves
// alike. The null backend keeps virtual playback time (advanced by the real frame time), so
// "is playing" and clip ends behave in headless tests as they do with a sound card.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace orca {

class SoundClip;

using VoiceId = uint32_t;  // 0: no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` now; 0 when it cannot be played (a log line says why).
  virtual VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId v) = 0;
  virtual void setVolume(VoiceId v, float volume) = 0;
  // False once the voice has ended or been stopped (and for unknown ids).
  virtual bool playing(VoiceId v) const = 0;
  // Seconds into the clip (wrapping when looping); 0 for a voice that is not playing.
  virtual double position(VoiceId v) const = 0;
  virtual float volume(VoiceId v) const = 0;
  // Voices sounding now.
  virtual int voiceCount() const = 0;
  // Once per frame, with the real (unscaled) frame time.
  virtual void update(double realDelta) = 0;
};

std::unique_ptr<AudioBackend> makeNullAudio();
// Opens the audio device through SDL2_mixer with SDL's audio driver (SDL_AUDIODRIVER);
// null with `error` set when the device cannot be opened.
std::unique_ptr<AudioBackend> makeMixerAudio(std::string* error = nullptr);

}  // namespace orca
