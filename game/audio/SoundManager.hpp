// The one music player of the whole run and the owner of the three saved volumes (master,
// music, sound effects). The first one to start keeps its object across scene loads and starts
// the music; any later one removes itself.
#pragma once
#include "engine/audio/sound_clip.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class SoundManager : public orca::Component {
 public:
  orca::AssetPtr<orca::SoundClip> clip1;
  orca::AssetPtr<orca::SoundClip> clip2;
  orca::AssetPtr<orca::SoundClip> s1;
  orca::AssetPtr<orca::SoundClip> s2;
  orca::Ref<orca::Slider> globalVolSlider;
  orca::Ref<orca::Slider> globalMusicVolSlider;
  orca::Ref<orca::Slider> globalSoundVolSlider;

  void start() override;

  void playMusic1();
  void playMusic2();
  void PlaySound1();
  void PlaySound2();
  void GlobalVolumeChanged();
  void GlobalMusicVolumeChanged();
  void GlobalSoundVolumeChanged();
  // Slides the settings panel (the first child) back out; the values are saved already.
  void saveAudioSetting();
  // Puts the saved volumes (0.5 each on the first run) into the sound manager and the sliders.
  void SetStartVolume();

 private:
  orca::GameObject* otherEqualizer() const;
};

void describe_SoundManager();

}  // namespace game
