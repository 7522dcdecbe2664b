// Shared by the audio tests: an engine with an audio system on a backend that records the
// volumes it is given, and clips of a chosen length.
#pragma once
#include <map>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_clip.hpp"
#include "tests/support/testing.hpp"

namespace orca::testing {

// The null backend, remembering the last volume set on each voice.
class RecordingAudio final : public AudioBackend {
 public:
  const char* name() const override { return "recording"; }
  VoiceId play(std::shared_ptr<const SoundClip> c, float v, bool loop) override {
    VoiceId id = inner_->play(std::move(c), v, loop);
    ++plays;
    return id;
  }
  void stop(VoiceId v) override { inner_->stop(v); }
  void setVolume(VoiceId v, float vol) override { inner_->setVolume(v, vol); }
  bool playing(VoiceId v) const override { return inner_->playing(v); }
  double position(VoiceId v) const override { return inner_->position(v); }
  float volume(VoiceId v) const override { return inner_->volume(v); }
  int voiceCount() const override { return inner_->voiceCount(); }
  void update(double dt) override { inner_->update(dt); }
  int plays = 0;

 private:
  std::unique_ptr<AudioBackend> inner_ = makeNullAudio();
};

struct AudioFixture : EngineFixture {
  RecordingAudio* audio;
  AudioFixture() {
    auto b = std::make_unique<RecordingAudio>();
    audio = b.get();
    engine.addSystem(std::make_unique<AudioSystem>(std::move(b)));
  }
  // A silent mono clip of `seconds`, at 1000 frames per second of rate 8000 Hz.
  static AssetPtr<SoundClip> clip(float seconds, const std::string& name = "clip") {
    size_t n = static_cast<size_t>(seconds * 8000.0f + 0.5f);
    return std::make_shared<SoundClip>(name, std::vector<int16_t>(n, 0), 1, 8000);
  }
  static constexpr float kFrame = 1.0f / 60.0f;
};

}  // namespace orca::testing
