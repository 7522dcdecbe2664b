/*
 * Plays a component's clip and one-shots as backend voices and remembers only their ids. play and
 * playOneShot start voices, lateUpdate passes volume changes on to them, and stop, which onDisable
 * also calls, ends them. The backend is fetched through AudioSystem::current() on each use, so a
 * source also works, silently, without an audio system.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {
namespace {

// Used where sound is asked for, and logs a missing audio system once for the whole program, not
// once per source. stop and the queries go to AudioSystem::current() themselves and stay quiet.
AudioBackend* backend(const Component& c) {
  if (AudioSystem* a = AudioSystem::current()) return &a->backend();
  static bool told = false;
  if (!told) {
    told = true;
    log("AudioSource on '" + c.gameObject().path() + "': this engine has no audio system, so nothing plays");
  }
  return nullptr;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::lateUpdate() {
  AudioSystem* a = AudioSystem::current();
  if (!a || (!main_ && shots_.empty())) return;
  AudioBackend& b = a->backend();
  std::erase_if(shots_, [&](const Shot& s) { return !b.playing(s.voice); });
  float now = outputVolume(1.0f);
  // pushedVolume_ holds the last volume at scale 1, so one comparison covers mute, `volume` and
  // the one-shots too. When `volume` drops from 0.8 to 0.4, a shot of scale 0.5 is set to 0.2.
  if (now == pushedVolume_) return;
  pushedVolume_ = now;
  if (main_) b.setVolume(main_, now);
  for (auto& s : shots_) b.setVolume(s.voice, outputVolume(s.scale));
}

void AudioSource::onDisable() { stop(); }

// ---- operations -----------------------------------------------------------------------

void AudioSource::play() {
  AudioBackend* b = backend(*this);
  if (!b) return;
  // Comes before the clip test, so play() with no clip still ends the sound from an earlier call.
  if (main_) b->stop(main_);
  main_ = 0;
  if (!clip) return;
  pushedVolume_ = outputVolume(1.0f);
  main_ = b->play(clip, pushedVolume_, loop);
}

void AudioSource::stop() {
  AudioSystem* a = AudioSystem::current();
  if (a) {
    if (main_) a->backend().stop(main_);
    for (auto& s : shots_) a->backend().stop(s.voice);
  }
  main_ = 0;
  shots_.clear();
}

void AudioSource::playOneShot(const AssetPtr<SoundClip>& shot, float volumeScale) {
  AudioBackend* b = backend(*this);
  if (!b || !shot) return;
  // Finished shots are dropped here as well, so the list does not pile up when many are started
  // within one frame.
  std::erase_if(shots_, [&](const Shot& s) { return !b->playing(s.voice); });
  float scale = std::max(volumeScale, 0.0f);
  if (VoiceId v = b->play(shot, outputVolume(scale), false)) shots_.push_back({v, scale});
}

// main_ keeps its id after the clip has run out, so the backend has to be asked.
bool AudioSource::isPlaying() const {
  AudioSystem* a = AudioSystem::current();
  return a && main_ && a->backend().playing(main_);
}

float AudioSource::time() const {
  AudioSystem* a = AudioSystem::current();
  return a && main_ ? static_cast<float>(a->backend().position(main_)) : 0.0f;
}

int AudioSource::voiceCount() const {
  AudioSystem* a = AudioSystem::current();
  if (!a) return 0;
  int n = main_ && a->backend().playing(main_) ? 1 : 0;
  for (auto& s : shots_) n += a->backend().playing(s.voice) ? 1 : 0;
  return n;
}

// ---- helpers --------------------------------------------------------------------------

float AudioSource::outputVolume(float scale) const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale; }

void describe_AudioSource() {
  describe<AudioSource>("AudioSource")
      .field<&AudioSource::clip>("clip")
      .field<&AudioSource::volume>("volume")
      .field<&AudioSource::loop>("loop")
      .field<&AudioSource::playOnAwake>("playOnAwake")
      .field<&AudioSource::mute>("mute")
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

}  // namespace orca
