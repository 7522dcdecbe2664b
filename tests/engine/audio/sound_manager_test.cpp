/*
 * Checks the static sound service that plays music, sounds and UI sounds over the audio system.
 * Tests start something, keep its handle, step frames of 1/60 s and compare the output volume,
 * which is the product of the sound's own volume, its fade, the music or sound volume and the
 * master volume. A scene change ends plain sounds and fades out music that does not persist, while
 * UI sounds and persistent music go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/sound_manager_service.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

using namespace orca;
using SM = SoundManagerService;

namespace {

struct SoundManagerTest : ::testing::Test, orca::testing::AudioFixture {
  SoundManagerTest() {
    engine.registerScene("Next", sceneFromCode([](Scene& s) { s.create("thing"); }));
  }
  void changeScene() {
    engine.loadScene("Next");
    // Runs a frame so that the new scene is in place when the caller goes on.
    frames(1);
  }
};

}  // namespace

TEST_F(SoundManagerTest, VolumesAreKeptWithinZeroToOne) {
  // NaN fails every comparison, so a plain clamp can let it through; here it must read as 0.
  struct Case {
    float set, read;
  } cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
  for (auto& c : cases) {
    SM::setMasterVolume(c.set);
    SM::setMusicVolume(c.set);
    SM::setSoundVolume(c.set);
    EXPECT_EQ(SM::masterVolume(), c.read) << c.set;
    EXPECT_EQ(SM::musicVolume(), c.read) << c.set;
    EXPECT_EQ(SM::soundVolume(), c.read) << c.set;
  }
}

TEST_F(SoundManagerTest, VolumesAreMultipliedIntoWhatItPlaysAndFollowChanges) {
  SM::setMasterVolume(0.5f);
  SM::setMusicVolume(0.2f);
  SM::setSoundVolume(0.4f);
  SoundHandle music = SM::playMusic(clip(10), 0.8f, true);
  SoundHandle sound = SM::playSound(clip(10), 0.5f);
  // Played without a volume of its own, so only the sound and master volumes apply: 0.4 × 0.5. UI
  // sounds share the sound volume.
  SoundHandle ui = SM::playUISound(clip(10));
  EXPECT_FLOAT_EQ(SM::outputVolume(music), 0.8f * 0.2f * 0.5f);
  EXPECT_FLOAT_EQ(SM::outputVolume(sound), 0.5f * 0.4f * 0.5f);
  EXPECT_FLOAT_EQ(SM::outputVolume(ui), 0.4f * 0.5f);
  SM::setMusicVolume(1.0f);
  SM::setSoundVolume(0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(SM::outputVolume(music), 0.4f);
  EXPECT_EQ(SM::outputVolume(sound), 0.0f);
  EXPECT_TRUE(SM::isPlaying(sound));  // muted, still running
}

TEST_F(SoundManagerTest, PersistentMusicFadesInAndPlaysOnAcrossASceneLoad) {
  // The arguments after the volume are loop, persist, and the fade-in and fade-out in seconds.
  // After 30 frames the one-second fade-in is half done.
  SoundHandle h = SM::playMusic(clip(3), 1.0f, true, true, 1.0f, 1.0f);
  EXPECT_EQ(SM::outputVolume(h), 0.0f);
  frames(30);
  EXPECT_NEAR(SM::outputVolume(h), 0.5f, 1e-3);
  frames(30);
  EXPECT_NEAR(SM::outputVolume(h), 1.0f, 1e-4);
  changeScene();
  EXPECT_EQ(engine.activeScene().name(), "Next");
  frames(200);  // past the clip's length: it loops
  EXPECT_TRUE(SM::isPlaying(h));
  EXPECT_NEAR(SM::outputVolume(h), 1.0f, 1e-4);
  EXPECT_EQ(SM::currentMusicHandle(), h);
}

TEST_F(SoundManagerTest, MusicThatDoesNotPersistFadesOutWhenTheSceneChanges) {
  SoundHandle h = SM::playMusic(clip(30), 1.0f, true, false, 0.0f, 0.5f);
  SoundHandle sound = SM::playSound(clip(30));
  SoundHandle ui = SM::playUISound(clip(30));
  changeScene();
  EXPECT_FALSE(SM::isPlaying(sound));
  EXPECT_TRUE(SM::isPlaying(ui));
  // The track can still be heard while it fades, but it no longer counts as the current music.
  EXPECT_EQ(SM::currentMusic(), nullptr);
  frames(15);
  // 15 frames are 0.25 s, half of the 0.5 s fade-out.
  EXPECT_NEAR(SM::outputVolume(h), 0.5f, 0.02f);
  frames(16);
  EXPECT_FALSE(SM::isPlaying(h));
  // The one voice left is the UI sound.
  EXPECT_EQ(audio->voiceCount(), 1);
}

TEST_F(SoundManagerTest, NewMusicCrossFadesAndTheSameTrackIsNotRestarted) {
  auto first = clip(30, "first"), second = clip(30, "second");
  SoundHandle a = SM::playMusic(first, 1.0f, true, true, 0.0f, 1.0f);
  frames(30);
  // Asking for the current track returns its handle and starts no new voice, in spite of the
  // different fade-in.
  EXPECT_EQ(SM::playMusic(first, 1.0f, true, true, 1.0f, 1.0f), a);
  EXPECT_EQ(audio->plays, 1);
  // The two fades run side by side at their own pace. After 0.25 s the old track has lost a
  // quarter of its one-second fade-out and the new one is half way through its 0.5 s fade-in.
  SoundHandle b = SM::playMusic(second, 1.0f, true, true, 0.5f, 1.0f);
  EXPECT_EQ(SM::currentMusic(), second);
  frames(15);
  EXPECT_NEAR(SM::outputVolume(a), 0.75f, 0.02f);
  EXPECT_NEAR(SM::outputVolume(b), 0.5f, 0.02f);
  frames(46);
  EXPECT_FALSE(SM::isPlaying(a));
  EXPECT_NEAR(SM::outputVolume(b), 1.0f, 1e-4);
}

TEST_F(SoundManagerTest, MusicThatEndsLeavesNoCurrentTrack) {
  SoundHandle h = SM::playMusic(clip(0.5f), 1.0f, false);
  frames(31);
  EXPECT_FALSE(SM::isPlaying(h));
  // The current track is cleared when the clip runs out, without a call to stopMusic().
  EXPECT_EQ(SM::currentMusic(), nullptr);
  EXPECT_FALSE(SM::currentMusicHandle());
}

TEST_F(SoundManagerTest, StoppingEndsMusicAfterItsFadeAndSoundsAtOnce) {
  SoundHandle m = SM::playMusic(clip(30), 1.0f, true, true, 0.0f, 0.25f);
  SoundHandle s = SM::playSound(clip(30));
  SM::stop(s);
  EXPECT_FALSE(SM::isPlaying(s));
  SM::stopMusic();
  EXPECT_TRUE(SM::isPlaying(m));
  // 16 frames are 0.267 s, just past the 0.25 s fade-out given when the music was started.
  frames(16);
  EXPECT_FALSE(SM::isPlaying(m));
}

TEST_F(SoundManagerTest, NoClipPlaysNothing) {
  // A null clip gives an empty handle, which tests as false and which isPlaying accepts.
  EXPECT_FALSE(SM::playMusic(nullptr));
  EXPECT_FALSE(SM::playSound(nullptr));
  EXPECT_FALSE(SM::playUISound(nullptr));
  EXPECT_EQ(audio->plays, 0);
  EXPECT_FALSE(SM::isPlaying(SoundHandle{}));
}

TEST(SoundManagerWithoutSystem, KeepsVolumesAndPlaysNothing) {
  orca::testing::EngineFixture f;
  // Volumes are kept without an audio system, while playing returns an empty handle and sets no
  // current track.
  SM::setMusicVolume(0.25f);
  EXPECT_EQ(SM::musicVolume(), 0.25f);
  EXPECT_FALSE(SM::playMusic(orca::testing::AudioFixture::clip(1)));
  EXPECT_EQ(SM::currentMusic(), nullptr);
}
