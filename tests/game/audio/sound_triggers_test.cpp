// The delayed and trigger sounds, the footprints, and spoken clips cached after their first
// synthesis.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/assets.hpp"
#include "game/audio/AudioPlayer.hpp"
#include "game/audio/HorroaudioTimer.hpp"
#include "game/audio/SoundPlayer.hpp"
#include "game/audio/speech_clip.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

namespace game {
namespace {

struct SoundTriggers : testing::CreaturesFixture {
  orca::AssetPtr<orca::SoundClip> clip(float seconds) {
    // One channel at 22050 samples a second: half a second becomes 11025 samples.
    std::vector<float> samples(static_cast<size_t>(seconds * 22050), 0.1f);
    return orca::SoundClip::fromFloat("Creak", samples, 1, 22050);
  }
  orca::AudioSource* source(orca::GameObject* o, float seconds) {
    auto* s = o->addComponent<orca::AudioSource>();
    // A sound heard in a test must come from the component under test, not from the source waking
    // up.
    s->playOnAwake = false;
    s->clip = clip(seconds);
    return s;
  }
};

TEST_F(SoundTriggers, TheDelayedSoundPlaysOnceAfterItsDelay) {
  for (float delay : {0.0f, 5.0f}) {
    orca::GameObject* o = make("Delayed");
    orca::AudioSource* s = source(o, 0.5f);
    auto* player = o->addComponent<AudioPlayer>();
    player->delayTime = delay;
    steps(1);
    EXPECT_EQ(s->isPlaying(), delay == 0.0f) << delay;
    // With the 5 s delay this is just after the half-second clip began, so it must still sound.
    // The further second outlasts the clip and would reveal a repeat.
    seconds(delay + 0.1);
    EXPECT_TRUE(player->audioPlayed);
    EXPECT_TRUE(s->isPlaying() || delay == 0.0f);
    seconds(1.0);
    EXPECT_FALSE(s->isPlaying()) << "never again";
    engine.destroy(o);
  }
}

TEST_F(SoundTriggers, TheCreakWaitsForItsSourceToFallSilent) {
  orca::GameObject* o = make("Wreck");
  orca::AudioSource* s = source(o, 6.0f);
  auto* creak = o->addComponent<HorroaudioTimer>();
  creak->AudioFile = s;
  s->play();  // still sounding when the 4.5 seconds pass
  seconds(5.0);
  EXPECT_FALSE(creak->enterd);
  seconds(1.2);  // the first play is over: the creak comes now
  EXPECT_TRUE(creak->enterd);
  EXPECT_TRUE(s->isPlaying());
  // The creak began between 5.0 and 6.2 s and lasts 6 s, so it has ended by 12.2 s; this wait runs
  // to 12.7 s.
  seconds(6.5);
  EXPECT_FALSE(s->isPlaying()) << "once only";
}

TEST_F(SoundTriggers, EveryEntryPlaysOnceAtOnceOrLater) {
  for (bool delayed : {false, true}) {
    auto* echo = volume<SoundPlayer>(delayed ? "Late" : "Now", {0, 0, 0}, orca::vec3(2));
    echo->Audio = source(&echo->gameObject(), 0.2f);
    // Here delayTime chooses between at once and later, while timer holds the wait in seconds.
    echo->delayTime = delayed;
    echo->timer = 1.0f;
    orca::GameObject* diver = mover("Diver", "Player", {0, 0, -5});
    for (int entry = 0; entry < 2; ++entry) {
      moveTo(diver, {0, 0, 0});
      EXPECT_EQ(echo->Audio->isPlaying(), !delayed);
      // The clip lasts 0.2 s. Played at once it is over by now; played after 1 s it sounds from
      // 1.0 to 1.2 s, so 1.05 s falls inside it.
      seconds(1.05);
      EXPECT_EQ(echo->Audio->isPlaying(), delayed) << "entry " << entry;
      moveTo(diver, {0, 0, -5});
      // Lets a late clip run out, so that the second entry starts from silence.
      seconds(0.5);
    }
    engine.destroy(&echo->gameObject());
    engine.destroy(diver);
    steps(1);
  }
}

TEST(SpokenClips, ASentenceIsSynthesisedOnceThenReadFromTheCache) {
  // The process id keeps test runs at the same time from sharing a cache directory.
  const auto dir = std::filesystem::temp_directory_path() / ("orca-speech-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  speech::setCacheDir(dir);
  // The counter is shared by the whole process, so the checks use differences from this value.
  const int before = speech::synthesisCount();
  auto first = speech::say("SayCrab", "A crab walks sideways.", "en");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(speech::synthesisCount(), before + 1);
  EXPECT_GT(first->length(), 0.5f);
  auto again = speech::say("SayCrab", "A crab walks sideways.", "en");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(speech::synthesisCount(), before + 1) << "the second time comes from the cache";
  EXPECT_EQ(again->pcm(), first->pcm());
  auto arabic = speech::say("SayCrabAr", "سلطعون", "ar");
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(speech::synthesisCount(), before + 2);
  // A damaged cache file is replaced, a voice that is no plain name refused.
  for (auto& f : std::filesystem::directory_iterator(dir)) std::filesystem::resize_file(f.path(), 5);
  EXPECT_NE(speech::say("SayCrab", "A crab walks sideways.", "en"), nullptr);
  // Two cache files were cut short but one sentence is asked for again, so the count rises by one.
  EXPECT_EQ(speech::synthesisCount(), before + 3);
  EXPECT_EQ(speech::say("Bad", "x", "../../etc"), nullptr);
  std::filesystem::remove_all(dir);
  // The cache directory is shared state and would otherwise still point at the removed folder.
  speech::setCacheDir({});
}

}  // namespace
}  // namespace game
