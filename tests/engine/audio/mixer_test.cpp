/*
 * Runs the SDL2_mixer backend without sound hardware, by choosing SDL's dummy or disk driver
 * through the environment. Playback goes on in the device's own thread, so these tests wait in
 * real time and leave slack in their limits. They check when voices end, that many can play at
 * once, and that samples reach the output.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/synth.hpp"

using namespace orca;

namespace {

AssetPtr<SoundClip> loudTone(float seconds) {
  SynthDesc d;
  d.length = seconds;
  SynthLayer l;
  l.notes = {{440.0f}};
  d.layers = {l};
  return synthesize("tone", d);
}

// Lets the device's thread play for a while, advancing the backend as the frame loop would.
void playFor(AudioBackend& b, int milliseconds) {
  // SDL_Delay waits at least the time asked for, so the real time spent may exceed what update()
  // is told.
  for (int t = 0; t < milliseconds; t += 10) {
    SDL_Delay(10);
    b.update(0.01);
  }
}

}  // namespace

TEST(Mixer, OpensWithTheDummyDriverAndPlaysAClipToItsEnd) {
  // Must come before makeMixerAudio(), as SDL reads the variable when it opens audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = makeMixerAudio(&error);
  ASSERT_TRUE(mixer) << error;
  EXPECT_STREQ(mixer->name(), "SDL2_mixer");
  VoiceId v = mixer->play(loudTone(0.05f), 1.0f, false);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(mixer->playing(v));
  VoiceId looping = mixer->play(loudTone(0.05f), 0.5f, true);
  playFor(*mixer, 300);
  EXPECT_FALSE(mixer->playing(v));
  EXPECT_TRUE(mixer->playing(looping));
  EXPECT_LT(mixer->position(looping), 0.05 + 1e-6);
  mixer->stop(looping);
  EXPECT_FALSE(mixer->playing(looping));
  EXPECT_EQ(mixer->voiceCount(), 0);
}

TEST(Mixer, ManyVoicesAtOnceGetChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = makeMixerAudio();
  ASSERT_TRUE(mixer);
  auto clip = loudTone(1.0f);
  // SDL_mixer starts with 8 channels, so 40 voices work only if the backend allocates more.
  for (int i = 0; i < 40; ++i) ASSERT_NE(mixer->play(clip, 0.1f, false), 0u) << i;
  EXPECT_EQ(mixer->voiceCount(), 40);
}

TEST(Mixer, APlayedClipReachesTheMixedOutputOfTheDiskDriver) {
  // The process id keeps test runs going on at the same time from writing to one file.
  auto file = std::filesystem::temp_directory_path() / ("orca-mix-" + std::to_string(getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The enclosing block destroys the mixer before the file is read, so the output is finished by
    // then.
    std::string error;
    auto mixer = makeMixerAudio(&error);
    ASSERT_TRUE(mixer) << error;
    ASSERT_NE(mixer->play(loudTone(0.3f), 1.0f, false), 0u);
    playFor(*mixer, 400);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  // Two bytes make one 16-bit sample; the division drops an odd last byte.
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  std::filesystem::remove(file);
  ASSERT_GT(pcm.size(), 44100u / 10) << "the driver wrote almost nothing";
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // 0.8 of 32767 is about 26200, which leaves room below for losses in mixing.
  EXPECT_GT(peak, 20000);  // the tone was normalised to 0.8 of full scale
}
