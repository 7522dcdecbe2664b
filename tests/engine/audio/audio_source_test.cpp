/*
 * Checks how an AudioSource plays its clip and its one-shots as separate voices, and how looping,
 * enabling, volume, mute and a paused game affect them. The fixture tests make a source, start
 * sound on it, step frames of 1/60 s and then read the source or the backend's voices. The last
 * test runs an engine without an audio system.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_manager_service.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

using namespace orca;

namespace {

struct AudioSourceTest : ::testing::Test, orca::testing::AudioFixture {
  AudioSource* source(AssetPtr<SoundClip> c, bool loop = false, bool playOnAwake = false) {
    GameObject* o = make("speaker");
    // The object is off while the source is set up, because playOnAwake acts on enabling;
    // otherwise the source would be enabled before it had its clip and flags.
    o->setActive(false);
    auto* s = o->addComponent<AudioSource>();
    s->clip = std::move(c);
    s->loop = loop;
    s->playOnAwake = playOnAwake;
    o->setActive(true);
    return s;
  }
};

}  // namespace

TEST_F(AudioSourceTest, AOneShotPlayedTwiceOverlapsTheFirst) {
  // The source has no clip of its own, as a one-shot brings the clip it plays.
  AudioSource* s = source(nullptr);
  auto click = clip(0.5f, "click");
  s->playOneShot(click);
  frames(6);  // 0.1 s in
  s->playOneShot(click);
  EXPECT_EQ(s->voiceCount(), 2);
  EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's clip
  frames(24);                    // the first has ended, the second has 0.1 s left
  EXPECT_EQ(s->voiceCount(), 1);
  frames(6);
  EXPECT_EQ(s->voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayedClipEndsAfterItsLengthUnlessItLoops) {
  struct Case {
    bool loop;
    bool playingAfter;
  } cases[] = {{false, false}, {true, true}};
  for (auto& c : cases) {
    AudioSource* s = source(clip(0.5f), c.loop);
    s->play();
    // 29 frames are 0.483 s, one frame short of the clip's end.
    frames(29);
    EXPECT_TRUE(s->isPlaying()) << "loop " << c.loop;
    EXPECT_NEAR(s->time(), 29 * kFrame, 1e-4);
    frames(46);  // 1.25 s in all
    EXPECT_EQ(s->isPlaying(), c.playingAfter) << "loop " << c.loop;
    if (c.loop) {
      // Time is counted within the current loop: 1.25 s is two loops of 0.5 s and 0.25 s of the
      // third.
      EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    }
    s->stop();
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnableAndDisablingStopsEverything) {
  AudioSource* s = source(clip(2.0f), false, true);
  EXPECT_TRUE(s->isPlaying());
  // Adds a second voice, so the count of 0 after disabling covers one-shots as well as the clip.
  s->playOneShot(clip(2.0f));
  frames(30);
  s->gameObject().setActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->voiceCount(), 0);
  s->gameObject().setActive(true);
  EXPECT_TRUE(s->isPlaying());
  // The clip starts from its beginning and does not resume at the 0.5 s it had reached.
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndNeedsAClip) {
  AudioSource* s = source(clip(1.0f));
  s->play();
  frames(30);
  s->play();
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(audio->voiceCount(), 1);
  s->clip = nullptr;
  // Without a clip play() starts nothing, yet still ends the voice that was running.
  s->play();
  s->playOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatIsPlayingButNotTheManagerVolumes) {
  // Set low so that it would show if it reached the source: 0.8 would read as 0.08.
  SoundManagerService::setMasterVolume(0.1f);
  AudioSource* s = source(clip(5.0f));
  s->volume = 0.8f;
  s->play();
  s->playOneShot(clip(5.0f), 0.5f);
  frames(1);
  // Relies on the backend numbering voices from 1 in order of play: 1 is the clip, 2 the one-shot,
  // whose own 0.5 is multiplied by the source's volume.
  EXPECT_FLOAT_EQ(audio->volume(1), 0.8f);
  EXPECT_FLOAT_EQ(audio->volume(2), 0.4f);
  s->volume = 0.5f;
  frames(1);
  EXPECT_FLOAT_EQ(audio->volume(1), 0.5f);
  EXPECT_FLOAT_EQ(audio->volume(2), 0.25f);
  s->mute = true;
  frames(1);
  EXPECT_EQ(audio->volume(1), 0.0f);
  s->volume = 7.0f;  // out of range reads as full
  s->mute = false;
  frames(1);
  EXPECT_EQ(audio->volume(1), 1.0f);
}

TEST_F(AudioSourceTest, SoundGoesOnInRealTimeWhileTheGameIsPaused) {
  AudioSource* s = source(clip(0.5f));
  engine.time.timeScale = 0.0f;
  s->play();
  // 31 frames are 0.517 s of real time, just past the clip's 0.5 s.
  frames(31);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSourceWithoutSystem, PlaysNothingAndSaysSoOnce) {
  orca::testing::EngineFixture f;
  auto* s = f.make("speaker")->addComponent<AudioSource>();
  s->clip = orca::testing::AudioFixture::clip(1.0f);
  s->play();
  s->play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  // At most one line and not exactly one, since an earlier test in the same process may already
  // have used up the message.
  EXPECT_LE(f.logged().size(), 1u);  // said once per run
}
