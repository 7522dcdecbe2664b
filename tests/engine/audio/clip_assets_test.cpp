/*
 * Loads sound clips described as YAML text and checks the results: clips of the right length, or
 * errors that name their place. load() first reads the text and then generates the assets,
 * gathering the errors of both steps in one list. The asset registry is static and shared by the
 * tests, so the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/audio/register_audio.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/scene/assets.hpp"

using namespace orca;

namespace {

struct ClipAssets : ::testing::Test {
  ClipAssets() {
    Assets::clear();
    registerAudio();
  }
  ~ClipAssets() override { Assets::clear(); }
  LoadErrors load(const char* text) {
    LoadErrors errors;
    // Expected to succeed even for texts with faulty clips: mistakes inside a clip come back
    // through errors, not through the return value.
    EXPECT_TRUE(Assets::loadText(text, "sounds.yaml", errors));
    Assets::generateAll(errors);
    return errors;
  }
  static std::vector<std::string> lines(const LoadErrors& errors) {
    std::vector<std::string> out;
    for (auto& e : errors) out.push_back(e.str());
    return out;
  }
};

}  // namespace

TEST_F(ClipAssets, AnAssetFileDescribesClicksJinglesAndLoopingMusic) {
  auto errors = load(R"(
- kind: clip
  name: Click
  parameters:
    length: 0.06
    layers:
      - {wave: square, notes: [A6], slide: 0.5, attack: 0.001, release: 0.04}
- kind: clip
  name: Win
  parameters:
    length: 1.2
    layers:
      - {wave: triangle, notes: [C5, E5, G5, [C5, E5, G5, C6]], step: 0.15, release: 0.2}
- kind: clip
  name: Sea
  parameters:
    length: 8
    loop: true
    volume: 0.5
    layers:
      - {wave: sine, notes: [[C3, G3, E4], [A2, E3, C4]], attack: 1, release: 1, detune: 8}
      - {wave: noise, lowpass: 500, tremoloHz: 0.25, tremoloDepth: 0.6, attack: 1, release: 1, volume: 0.4}
)");
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].str());
  auto click = Assets::get<SoundClip>("Click");
  ASSERT_TRUE(click);
  // The tolerance leaves room for rounding the length to whole samples.
  EXPECT_NEAR(click->length(), 0.06f, 1e-4);
  ASSERT_TRUE(Assets::get<SoundClip>("Win"));
  auto sea = Assets::get<SoundClip>("Sea");
  ASSERT_TRUE(sea);
  EXPECT_NEAR(sea->length(), 8.0f, 1e-4);
}

TEST_F(ClipAssets, MistakesAreReportedWithTheirPlace) {
  // Five clips with one mistake each: a bad note, a misspelt key, an unknown wave, no layers and
  // too great a length. A faulty clip must not keep the later ones from being checked.
  auto errors = load(R"(
- kind: clip
  name: Bad
  parameters:
    length: 0.5
    layers:
      - {wave: sine, notes: [C4, H9]}
- kind: clip
  name: Typo
  parameters:
    layers:
      - {wave: sine, notes: [C4], relase: 0.2}
- kind: clip
  name: Buzz
  parameters:
    layers:
      - {wave: kazoo, notes: [C4]}
- kind: clip
  name: Empty
  parameters:
    length: 1
- kind: clip
  name: Long
  parameters:
    length: 900
    layers: [{notes: [C4]}]
)");
  auto text = lines(errors);
  // Exactly five, so no mistake may be reported twice or set off a second error.
  ASSERT_EQ(text.size(), 5u) << ::testing::PrintToString(text);
  auto has = [&](const std::string& part) {
    for (auto& l : text)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("sounds.yaml:7:34: clip Bad.layers[0].notes[1]: 'H9' is not a note or chord")) << ::testing::PrintToString(text);
  EXPECT_TRUE(has("relase: unknown parameter"));
  EXPECT_TRUE(has("unknown wave 'kazoo'"));
  EXPECT_TRUE(has("a clip needs at least one layer"));
  EXPECT_TRUE(has("clip Long: length 900.000000 s is outside 0 to 600"));
  // A clip with an error must not be available under its name.
  EXPECT_FALSE(Assets::get<SoundClip>("Bad"));
}
