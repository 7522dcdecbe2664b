/*
 * Builds and checks 16-bit clips, from samples in hand or from a function run later. madeOnUse()
 * returns a clip with a promised frame count and no samples; the first pcm() call goes through
 * makeNow(), which fills them in. Length and frame count can be read before that, without making
 * anything.
 */
#include "engine/audio/sound_clip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/log.hpp"

namespace orca {

SoundClip::SoundClip(std::string n, std::vector<int16_t> pcm, int channels, int frequency)
    : pcm_(std::move(pcm)), channels_(channels), frequency_(frequency) {
  // Set before the checks, whose messages quote it.
  name = std::move(n);
  auto bad = [&](const std::string& what) { throw std::invalid_argument("sound clip '" + name + "': " + what); };
  if (channels < 1 || channels > 2) bad(std::to_string(channels) + " channels (1 or 2 allowed)");
  if (frequency < 8000 || frequency > 192000) bad("a rate of " + std::to_string(frequency) + " Hz (8000 to 192000 allowed)");
  // The channel check above has already ruled out a division by zero.
  if (pcm_.size() % static_cast<size_t>(channels) != 0)
    bad(std::to_string(pcm_.size()) + " samples are not whole frames of " + std::to_string(channels) + " channels");
  frames_ = pcm_.size() / static_cast<size_t>(channels);
}

std::vector<int16_t> SoundClip::toPcm(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    if (!std::isfinite(s)) s = 0.0f;
    // Scales both sides by 32767, so -1 becomes -32767 and 0.5 becomes 16384.
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

AssetPtr<SoundClip> SoundClip::fromFloat(std::string name, const std::vector<float>& samples, int channels,
                                         int frequency) {
  return std::make_shared<SoundClip>(std::move(name), toPcm(samples), channels, frequency);
}

AssetPtr<SoundClip> SoundClip::madeOnUse(std::string name, size_t frames, int channels, int frequency,
                                         std::function<std::vector<int16_t>()> make) {
  // Empty samples pass the whole-frames check, while a bad channel count or rate still throws here
  // and not at first use.
  auto clip = std::make_shared<SoundClip>(std::move(name), std::vector<int16_t>{}, channels, frequency);
  clip->frames_ = frames;
  clip->make_ = std::move(make);
  return clip;
}

void SoundClip::makeNow() const {
  // Cleared before the call, so a function that throws is not run again by the next pcm().
  const auto make = std::exchange(make_, nullptr);
  std::vector<int16_t> pcm;
  try {
    pcm = make();
  } catch (const std::exception& e) {
    log("sound clip '" + name + "': " + e.what() + "; it stays silent");
  }
  const size_t want = frames_ * static_cast<size_t>(channels_);
  if (pcm.size() != want && !pcm.empty())
    log("sound clip '" + name + "': made " + std::to_string(pcm.size()) + " samples (" + std::to_string(want) +
        " expected)");
  // After an exception pcm is empty, so this fills the whole clip with silence.
  pcm.resize(want, 0);
  pcm_ = std::move(pcm);
}

}  // namespace orca
