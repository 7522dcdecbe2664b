/*
 * Checks that the volumes of the settings scene agree in three places: the saved preferences, the
 * sliders on the panel and the sound service. A scene is loaded and given a frame or two, then the
 * values are read back or changed through a slider. Further cases cover a second manager after a
 * scene change, the music buttons and overlapping effect clips.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_manager_service.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/audio/SoundManager.hpp"
#include "tests/game/level/level_scene.hpp"

using orca::Prefs;
using orca::SoundManagerService;

namespace game::testing {
namespace {

struct SoundManagerTest : LevelScene {
  SoundManager* manager() { return engine.findObjectOfType<SoundManager>(); }
  // The component is dereferenced without a null check, so the name must be that of a panel child
  // that carries a slider.
  float slider(const std::string& name) {
    return object("SoundManager/Panel/" + name).getComponent<orca::Slider>()->value();
  }
};

TEST_F(SoundManagerTest, AFirstRunSetsAllThreeVolumesToAHalf) {
  load("Settings");
  frames(1);
  for (const char* key : {"GlobalVolume", "GlobalMusicVolume", "GlobalSoundsVolume"})
    EXPECT_EQ(Prefs::getFloat(key), 0.5f) << key;
  // Exact comparison works because 0.5 has an exact float value.
  for (const char* name : {"MasterSlider", "MusicSlider", "SoundSlider"}) EXPECT_EQ(slider(name), 0.5f) << name;
  EXPECT_EQ(SoundManagerService::masterVolume(), 0.5f);
  EXPECT_EQ(SoundManagerService::musicVolume(), 0.5f);
  EXPECT_EQ(SoundManagerService::soundVolume(), 0.5f);
  EXPECT_TRUE(loggedContains("New Equalizer"));
  EXPECT_EQ(object("SoundManager").tag, "Equalizer");
  ASSERT_TRUE(SoundManagerService::currentMusic());
  EXPECT_EQ(SoundManagerService::currentMusic()->name, "Music");
}

TEST_F(SoundManagerTest, SavedVolumesComeBackAndAMissingOneReadsAsMuted) {
  // Two of the three keys are written before the load, since the manager takes them up as its
  // scene starts. The absent music volume then reads 0 and does not get the first-run value of
  // 0.5.
  Prefs::setFloat("GlobalVolume", 0.8f);
  Prefs::setFloat("GlobalSoundsVolume", 0.3f);
  load("Settings");
  frames(1);
  EXPECT_EQ(slider("MasterSlider"), 0.8f);
  EXPECT_EQ(slider("MusicSlider"), 0.0f);
  EXPECT_EQ(slider("SoundSlider"), 0.3f);
  EXPECT_EQ(SoundManagerService::musicVolume(), 0.0f);
  EXPECT_EQ(SoundManagerService::soundVolume(), 0.3f);
}

TEST_F(SoundManagerTest, MovingASliderSavesItsVolumeAtOnce) {
  load("Settings");
  frames(1);
  object("SoundManager/Panel/MusicSlider").getComponent<orca::Slider>()->setValue(0.2f);
  // No frame runs after the slider's change, so both the save and the service's update must happen
  // within setValue.
  EXPECT_EQ(Prefs::getFloat("GlobalMusicVolume"), 0.2f);
  EXPECT_EQ(SoundManagerService::musicVolume(), 0.2f);
  EXPECT_EQ(Prefs::getFloat("GlobalVolume"), 0.5f);
}

TEST_F(SoundManagerTest, ASecondSoundManagerGivesWayAndTheMusicPlaysOn) {
  load("Settings");
  frames(1);
  // The handle stands for the playing voice, so comparing it later also catches a restart of the
  // same clip.
  orca::SoundHandle music = SoundManagerService::currentMusicHandle();
  ASSERT_TRUE(music);
  SoundManager* first = manager();
  engine.loadScene("Settings2");
  frames(2);
  EXPECT_TRUE(loggedContains("SoundManagerSoundManager2"));
  EXPECT_EQ(engine.find("SoundManager2"), nullptr);
  EXPECT_EQ(manager(), first);
  EXPECT_EQ(SoundManagerService::currentMusicHandle(), music);
  EXPECT_TRUE(SoundManagerService::isPlaying(music));
}

// A sound manager whose object already carries the tag in its scene is still the first one.
TEST_F(SoundManagerTest, AnObjectTaggedAheadOfTimeIsNotMistakenForAnEarlierOne) {
  load("Settings");
  object("SoundManager").tag = "Equalizer";
  frames(2);
  EXPECT_TRUE(loggedContains("New Equalizer"));
  EXPECT_NE(engine.find("SoundManager"), nullptr);
  EXPECT_TRUE(SoundManagerService::currentMusic());
}

TEST_F(SoundManagerTest, ButtonsPlayTheTracksAndSlideThePanelOut) {
  load("Settings");
  frames(1);
  manager()->playMusic2();
  EXPECT_EQ(SoundManagerService::currentMusic()->name, "Music2");
  auto& panel = *object("SoundManager/Panel").getComponent<orca::RectTransform>();
  panel.anchoredPosition = orca::vec2(0, 0);
  manager()->saveAudioSetting();
  seconds(1.05);
  // The exact match requires the slide to land on 815 and stay there by 1.05 s.
  EXPECT_EQ(panel.anchoredPosition, orca::vec2(815, 0));
}

TEST_F(SoundManagerTest, EffectClipsOverlapOnTheLevelsSourceAndNoClipPlaysNothing) {
  startLevel(2);
  auto* audio = AudioManager::instance;
  ASSERT_NE(audio, nullptr);
  orca::AudioSource& source = *object("Audio").getComponent<orca::AudioSource>();
  audio->PlaySound(nullptr);
  EXPECT_EQ(source.voiceCount(), 0);
  audio->PlaySound(audio->Click);
  // No frame passes between the two calls, so a count of 2 shows that the second leaves the first
  // sounding.
  audio->PlaySound(audio->Click);
  EXPECT_EQ(source.voiceCount(), 2);
}

}  // namespace
}  // namespace game::testing
