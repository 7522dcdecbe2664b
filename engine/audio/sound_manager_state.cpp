/*
 * Keeps a list of music tracks and a list of sounds, each entry tying a handle to a backend voice.
 * Play calls add entries; stops and scene changes only alter phases or stop voices, and update()
 * alone removes entries, once their voice no longer plays. Only the last track can be other than
 * fading out, because playMusic() retires the current one before adding another. Each entry stores
 * its own volume unmultiplied, so update() can apply changed service volumes every frame.
 */
#include "engine/audio/sound_manager_state.hpp"

#include <algorithm>

#include "engine/audio/sound_clip.hpp"

namespace orca {

SoundManagerState::Track* SoundManagerState::current() {
  return !tracks_.empty() && tracks_.back().phase != Phase::Out ? &tracks_.back() : nullptr;
}

const SoundManagerState::Track* SoundManagerState::current() const {
  return const_cast<SoundManagerState*>(this)->current();
}

float SoundManagerState::trackVolume(const Track& t) const {
  return t.volume * t.fade * SoundManagerService::musicVolume() * SoundManagerService::masterVolume();
}

SoundHandle SoundManagerState::playMusic(const AssetPtr<SoundClip>& clip, float volume, bool loop, bool persist,
                                         float fadeIn, float fadeOut) {
  if (!clip) return {};
  if (Track* t = current()) {
    // A clip that is already the current music keeps its handle, volume and fades; the new
    // arguments are ignored. A track fading out is not current, so its clip starts afresh as a
    // second track.
    if (t->clip == clip && backend_.playing(t->voice)) return t->handle;
    beginFadeOut(*t);
  }
  // The voice is filled in afterwards because trackVolume() needs a built track. With a fade-in
  // the backend therefore starts at volume 0.
  Track t{SoundHandle{++next_}, 0, clip, std::clamp(volume, 0.0f, 1.0f), persist, std::max(fadeIn, 0.0f),
          std::max(fadeOut, 0.0f), fadeIn > 0 ? 0.0f : 1.0f, fadeIn > 0 ? Phase::In : Phase::Steady};
  t.voice = backend_.play(clip, trackVolume(t), loop);
  if (!t.voice) return {};
  tracks_.push_back(t);
  return t.handle;
}

void SoundManagerState::beginFadeOut(Track& t) {
  t.phase = Phase::Out;
  // The fade starts from the present level: a track caught at fade 0.5 with a 2 s fade-out is gone
  // after 1 s.
  if (t.fadeOut > 0) return;
  backend_.stop(t.voice);
  t.fade = 0.0f;
}

void SoundManagerState::stopMusic() {
  if (Track* t = current()) beginFadeOut(*t);
}

SoundHandle SoundManagerState::playSound(const AssetPtr<SoundClip>& clip, float volume, bool loop, bool ui) {
  if (!clip) return {};
  float v = std::clamp(volume, 0.0f, 1.0f);
  VoiceId voice = backend_.play(clip, v * SoundManagerService::soundVolume() * SoundManagerService::masterVolume(), loop);
  if (!voice) return {};
  sounds_.push_back({SoundHandle{++next_}, voice, v, ui});
  return sounds_.back().handle;
}

VoiceId SoundManagerState::voiceOf(SoundHandle h) const {
  // A track faded to nothing answers 0 like an unknown handle, so it counts as stopped before
  // update() drops it.
  for (auto& t : tracks_)
    if (t.handle == h) return t.phase == Phase::Out && t.fade <= 0 ? 0 : t.voice;
  for (auto& s : sounds_)
    if (s.handle == h) return s.voice;
  return 0;
}

void SoundManagerState::stop(SoundHandle h) {
  for (auto& t : tracks_)
    if (t.handle == h) {
      // Cuts at once, whatever the fade-out time; the entry stays for update() to erase.
      backend_.stop(t.voice);
      t.phase = Phase::Out;
      t.fade = 0.0f;
    }
  for (auto& s : sounds_)
    if (s.handle == h) backend_.stop(s.voice);
}

bool SoundManagerState::isPlaying(SoundHandle h) const {
  VoiceId v = voiceOf(h);
  return v && backend_.playing(v);
}

float SoundManagerState::outputVolume(SoundHandle h) const {
  VoiceId v = voiceOf(h);
  return v && backend_.playing(v) ? backend_.volume(v) : 0.0f;
}

AssetPtr<SoundClip> SoundManagerState::currentMusic() const {
  const Track* t = current();
  return t && backend_.playing(t->voice) ? t->clip : nullptr;
}

SoundHandle SoundManagerState::currentMusicHandle() const {
  const Track* t = current();
  return t && backend_.playing(t->voice) ? t->handle : SoundHandle{};
}

void SoundManagerState::update(float dt) {
  for (auto& t : tracks_) {
    if (t.phase == Phase::In) {
      // This phase is only entered with fadeIn above 0, so the division is defined. With a 2 s
      // fade, a 0.5 s frame adds 0.25.
      t.fade = std::min(1.0f, t.fade + dt / t.fadeIn);
      if (t.fade >= 1.0f) t.phase = Phase::Steady;
    } else if (t.phase == Phase::Out && t.fade > 0) {
      t.fade = t.fadeOut > 0 ? std::max(0.0f, t.fade - dt / t.fadeOut) : 0.0f;
      if (t.fade <= 0) backend_.stop(t.voice);
    }
    if (backend_.playing(t.voice)) backend_.setVolume(t.voice, trackVolume(t));
  }
  // Comes after the fades, so a track stopped in the loop above is dropped in the same call.
  std::erase_if(tracks_, [&](const Track& t) { return !backend_.playing(t.voice); });
  float sv = SoundManagerService::soundVolume() * SoundManagerService::masterVolume();
  for (auto& s : sounds_) backend_.setVolume(s.voice, s.volume * sv);
  std::erase_if(sounds_, [&](const Sound& s) { return !backend_.playing(s.voice); });
}

void SoundManagerState::sceneChanged() {
  for (auto& t : tracks_)
    if (!t.persist && t.phase != Phase::Out) beginFadeOut(t);
  for (auto& s : sounds_)
    if (!s.ui) backend_.stop(s.voice);
}

}  // namespace orca
