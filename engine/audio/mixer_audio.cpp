// The SDL2_mixer audio backend: one mixer channel per voice. Clips are converted once to the
// device's format and kept while a voice or the clip's owner still holds them. Playback
// positions are kept on our own clock (the real frame time), as the mixer reports none.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/core/log.hpp"

namespace orca {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// A channel is marked in use in free_ exactly while an entry in voices_ holds it. play and stop
// change both together, and retireFinished frees the channels of sounds that ran out.
class MixerAudio final : public AudioBackend {
 public:
  MixerAudio(int freq, Uint16 format, int channels) : freq_(freq), format_(format), channels_(channels) {
    Mix_AllocateChannels(kFirstChannels);
    free_.resize(kFirstChannels, true);
  }

  // Channels are halted before their chunks are freed, and the device is closed before the SDL
  // subsystem that makeMixerAudio started. The sample data goes last, with cache_ itself.
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : cache_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "SDL2_mixer"; }

  VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) override {
    if (!clip) return 0;
    // Sounds may have ended since the last update; retiring them first lets their channels be used
    // again before more are allocated.
    retireFinished();
    Mix_Chunk* chunk = chunkFor(clip);
    int ch = chunk ? freeChannel() : -1;
    if (ch < 0) return 0;
    // Set before the start, so the first samples do not sound at the volume the channel had
    // before.
    Mix_Volume(ch, toMixer(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
      log("Sound '" + clip->name + "' could not be played: " + Mix_GetError());
      return 0;
    }
    // Marked only after a successful start, so a failure leaves the channel free.
    free_[static_cast<size_t>(ch)] = false;
    VoiceId id = ++next_;
    voices_[id] = Voice{ch, std::move(clip), clock_, volume, loop};
    return id;
  }

  void stop(VoiceId v) override {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    free_[static_cast<size_t>(it->second.channel)] = true;
    voices_.erase(it);
  }

  void setVolume(VoiceId v, float volume) override {
    auto it = voices_.find(v);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    Mix_Volume(it->second.channel, toMixer(volume));
  }

  // An ended voice stays in the map until it is retired, so the channel is asked too.
  bool playing(VoiceId v) const override {
    auto it = voices_.find(v);
    return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
  }

  double position(VoiceId v) const override {
    if (!playing(v)) return 0.0;
    const Voice& voice = voices_.at(v);
    // A voice started at 2.0 with the clock at 5.5 has run 3.5 seconds: a looping clip of 1.5
    // seconds is at 0.5, while one that does not loop is held at 1.5.
    double t = clock_ - voice.started, length = voice.clip->length();
    if (length <= 0) return 0.0;
    return voice.loop ? std::fmod(t, length) : std::min(t, length);
  }

  float volume(VoiceId v) const override {
    auto it = voices_.find(v);
    return it == voices_.end() ? 0.0f : it->second.volume;
  }

  int voiceCount() const override {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](auto& v) { return Mix_Playing(v.second.channel) != 0; }));
  }

  void update(double dt) override {
    clock_ += dt;
    // Must precede the sweep below: a voice shares ownership of its clip, so only after it is
    // retired can the clip expire and its chunk be freed in the same update.
    retireFinished();
    // Converted clips nobody holds any more.
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.owner.expired()) {
        Mix_FreeChunk(it->second.chunk);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Voice {
    int channel;
    std::shared_ptr<const SoundClip> clip;
    double started;
    float volume;
    bool loop;
  };
  // The chunk points into `data` without copying it, so the two must live together. Moving the
  // vector into the cache keeps its buffer, and so the pointer, valid.
  struct Converted {
    std::weak_ptr<const SoundClip> owner;
    std::vector<Uint8> data;
    Mix_Chunk* chunk;
  };

  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0..1 are clamped.
  static int toMixer(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  void retireFinished() {
    for (auto it = voices_.begin(); it != voices_.end();) {
      if (Mix_Playing(it->second.channel) == 0) {
        free_[static_cast<size_t>(it->second.channel)] = true;
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Takes the lowest free channel, or doubles the pool from 32 up to 256 and returns the first new
  // one: with 32 in use, channel 32. At 256 it gives up with -1, and play returns 0.
  int freeChannel() {
    for (size_t i = 0; i < free_.size(); ++i)
      if (free_[i]) return static_cast<int>(i);
    if (free_.size() >= kMaxChannels) {
      log("Too many sounds at once (" + std::to_string(kMaxChannels) + "); one was not played");
      return -1;
    }
    int first = static_cast<int>(free_.size());
    Mix_AllocateChannels(first * 2);
    free_.resize(free_.size() * 2, true);
    return first;
  }

  Mix_Chunk* chunkFor(const std::shared_ptr<const SoundClip>& clip) {
    auto it = cache_.find(clip.get());
    // The key is a bare address, which a new clip can reuse after the old one is destroyed.
    // Comparing through the weak pointer shows whether the entry belongs to this very clip.
    if (it != cache_.end() && it->second.owner.lock() == clip) return it->second.chunk;
    if (it != cache_.end()) {  // a clip that used to live at this address
      Mix_FreeChunk(it->second.chunk);
      cache_.erase(it);
    }
    Converted c{clip, convert(*clip), nullptr};
    if (c.data.empty()) c.data.resize(static_cast<size_t>(channels_) * 2, 0);  // an empty clip plays silence
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
    if (!c.chunk) {
      log("Sound '" + clip->name + "' could not be prepared: " + Mix_GetError());
      return nullptr;
    }
    Mix_Chunk* chunk = c.chunk;
    cache_.emplace(clip.get(), std::move(c));
    return chunk;
  }

  // Returns the samples in the device's format, or nothing on failure, in which case chunkFor
  // loads silence instead.
  std::vector<Uint8> convert(const SoundClip& clip) const {
    const auto& pcm = clip.pcm();
    size_t bytes = pcm.size() * sizeof(int16_t);
    SDL_AudioCVT cvt;
    int r = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                              static_cast<Uint8>(channels_), freq_);
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the input; it is cut to len_cvt at the end.
    std::vector<Uint8> out(bytes * static_cast<size_t>(r > 0 ? cvt.len_mult : 1));
    std::memcpy(out.data(), pcm.data(), bytes);
    // 0 means the formats already match and the copy is used as it is; below 0 means SDL has no
    // conversion.
    if (r <= 0) {
      if (r < 0) log("Sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError());
      out.resize(r < 0 ? 0 : bytes);
      return out;
    }
    cvt.len = static_cast<int>(bytes);
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      log("Sound '" + clip.name + "' cannot be converted for the device: " + SDL_GetError());
      return {};
    }
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return out;
  }

  int freq_;
  Uint16 format_;
  int channels_;
  std::vector<bool> free_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::map<const SoundClip*, Converted> cache_;
  // Incremented before use, so ids start at 1 and 0 stays free to mean no voice.
  VoiceId next_ = 0;
  double clock_ = 0.0;
};

}  // namespace

// Each failure undoes what was started before it. On success the returned backend takes over
// closing the device and the SDL audio subsystem.
std::unique_ptr<AudioBackend> makeMixerAudio(std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<AudioBackend> {
    if (error) *error = what + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio could not start: ");
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The message is built before the subsystem is shut down, while SDL's error text is still that
    // of the failed open.
    auto r = fail("The audio device could not be opened: ");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with other settings than those asked for, so clips are converted to
  // what it reports.
  Mix_QuerySpec(&freq, &format, &channels);
  return std::make_unique<MixerAudio>(freq, format, channels);
}

}  // namespace orca
