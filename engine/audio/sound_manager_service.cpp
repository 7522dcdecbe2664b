/*
 * Forwards playback calls to the sound manager state of the current audio system, or returns an
 * empty result when there is none. The three volumes live here, in one global that the state reads
 * back through the getters when it works out an output level. They can thus be set before any
 * audio system exists, and a change reaches voices already playing at the state's next update.
 */
#include "engine/audio/sound_manager_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_manager_state.hpp"

namespace orca {
namespace {

struct Volumes {
  float master = 1.0f, music = 1.0f, sound = 1.0f;
};
Volumes g_volumes;

// NaN and both infinities give 0, so positive infinity mutes and does not become 1. Clamping alone
// would let NaN through into the volume products.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Looked up on each call and not stored, so no pointer is kept beyond the audio system it came
// from.
SoundManagerState* state() {
  AudioSystem* a = AudioSystem::current();
  return a ? &a->manager() : nullptr;
}

}  // namespace

namespace audio_detail {
void resetVolumes() { g_volumes = Volumes{}; }
}  // namespace audio_detail

float SoundManagerService::masterVolume() { return g_volumes.master; }
void SoundManagerService::setMasterVolume(float v) { g_volumes.master = unit(v); }
float SoundManagerService::musicVolume() { return g_volumes.music; }
void SoundManagerService::setMusicVolume(float v) { g_volumes.music = unit(v); }
float SoundManagerService::soundVolume() { return g_volumes.sound; }
void SoundManagerService::setSoundVolume(float v) { g_volumes.sound = unit(v); }

SoundHandle SoundManagerService::playMusic(const AssetPtr<SoundClip>& clip, float volume, bool loop, bool persist,
                                           float fadeIn, float fadeOut) {
  SoundManagerState* s = state();
  return s ? s->playMusic(clip, volume, loop, persist, fadeIn, fadeOut) : SoundHandle{};
}

void SoundManagerService::stopMusic() {
  if (SoundManagerState* s = state()) s->stopMusic();
}

SoundHandle SoundManagerService::playSound(const AssetPtr<SoundClip>& clip, float volume, bool loop) {
  SoundManagerState* s = state();
  return s ? s->playSound(clip, volume, loop, false) : SoundHandle{};
}

SoundHandle SoundManagerService::playUISound(const AssetPtr<SoundClip>& clip, float volume) {
  SoundManagerState* s = state();
  // The flags mean no looping and an interface sound, which sceneChanged() leaves playing.
  return s ? s->playSound(clip, volume, false, true) : SoundHandle{};
}

void SoundManagerService::stop(SoundHandle h) {
  if (SoundManagerState* s = state()) s->stop(h);
}

bool SoundManagerService::isPlaying(SoundHandle h) {
  SoundManagerState* s = state();
  return s && s->isPlaying(h);
}

AssetPtr<SoundClip> SoundManagerService::currentMusic() {
  SoundManagerState* s = state();
  return s ? s->currentMusic() : nullptr;
}

SoundHandle SoundManagerService::currentMusicHandle() {
  SoundManagerState* s = state();
  return s ? s->currentMusicHandle() : SoundHandle{};
}

float SoundManagerService::outputVolume(SoundHandle h) {
  SoundManagerState* s = state();
  return s ? s->outputVolume(h) : 0.0f;
}

}  // namespace orca
