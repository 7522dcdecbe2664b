// A sound clip: 16-bit PCM in memory (mono or stereo), its rate and length.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"

namespace orca {

class SoundClip : public Asset {
 public:
  static constexpr const char* kKind = "clip";
  const char* kind() const override { return kKind; }

  // Interleaved samples. Throws std::invalid_argument, naming the clip, for 0 or more than 2
  // channels, a rate outside 8000..192000 Hz, or a sample count that is not whole frames.
  SoundClip(std::string name, std::vector<int16_t> pcm, int channels, int frequency);
  // From float samples (-1..1; values beyond are clipped).
  static AssetPtr<SoundClip> fromFloat(std::string name, const std::vector<float>& samples, int channels,
                                       int frequency);
  // Samples made on first use: `make` runs once, when something first reads them (a player
  // about to play the clip), so a run without sound never pays for it. `frames` is the length it
  // will give; a result of another length is cut or padded with silence, with one log line.
  static AssetPtr<SoundClip> madeOnUse(std::string name, size_t frames, int channels, int frequency,
                                       std::function<std::vector<int16_t>()> make);
  // Float samples (-1..1) as 16-bit ones (values beyond are clipped, non-numbers are silence).
  static std::vector<int16_t> toPcm(const std::vector<float>& samples);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return frames_; }
  // Seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
  const std::vector<int16_t>& pcm() const {
    if (make_) makeNow();
    return pcm_;
  }

 private:
  void makeNow() const;

  mutable std::vector<int16_t> pcm_;
  mutable std::function<std::vector<int16_t>()> make_;  // samples not made yet
  size_t frames_ = 0;
  int channels_;
  int frequency_;
};

}  // namespace orca
