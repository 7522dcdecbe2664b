// The null audio backend: no device; voices keep virtual playback time, advanced by the real
// frame time, so clip ends and looping behave as with a sound card.
#include <cmath>
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_clip.hpp"

namespace orca {
namespace {

// An entry in the map is what playing means here, so stop() and a clip's end both erase it. Calls
// with an id that is gone do nothing or return 0. Each entry shares ownership of its clip until it
// is erased.
class NullAudio final : public AudioBackend {
 public:
  const char* name() const override { return "null"; }

  VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) override {
    if (!clip) return 0;
    // Counting up before use makes the first id 1, leaving 0 to mean that nothing was started.
    VoiceId id = ++next_;
    voices_[id] = Voice{std::move(clip), 0.0, volume, loop};
    return id;
  }

  void stop(VoiceId v) override { voices_.erase(v); }

  void setVolume(VoiceId v, float volume) override {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
  }

  bool playing(VoiceId v) const override { return voices_.count(v) != 0; }

  double position(VoiceId v) const override {
    auto it = voices_.find(v);
    return it == voices_.end() ? 0.0 : it->second.position;
  }

  float volume(VoiceId v) const override {
    auto it = voices_.find(v);
    return it == voices_.end() ? 0.0f : it->second.volume;
  }

  int voiceCount() const override { return static_cast<int>(voices_.size()); }

  void update(double dt) override {
    for (auto it = voices_.begin(); it != voices_.end();) {
      Voice& v = it->second;
      // Needs only the frame count, so samples that are made on use are not rendered here.
      double length = v.clip->length();
      v.position += dt;
      if (v.position + 1e-9 < length) {
        ++it;
      } else if (v.loop && length > 0) {
        // Keeps the overshoot: 2.5 s into a 1 s clip becomes 0.5 s. An empty looping clip is
        // erased instead, as it has no length to wrap by.
        v.position = std::fmod(v.position, length);
        ++it;
      } else {
        it = voices_.erase(it);
      }
    }
  }

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    double position;
    float volume;
    bool loop;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudio() { return std::make_unique<NullAudio>(); }

}  // namespace orca
