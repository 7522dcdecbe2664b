// A sound clip: 16-bit PCM in memory (mono or stereo), its rate and length.
#pragma once
#include <cstdint>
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

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return pcm_.size() / static_cast<size_t>(channels_); }
  // Seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
  const std::vector<int16_t>& pcm() const { return pcm_; }

 private:
  std::vector<int16_t> pcm_;
  int channels_;
  int frequency_;
};

}  // namespace orca
