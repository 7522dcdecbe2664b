/*
 * Keeps one tagged music object alive across scenes and ties three volumes to their sliders, the
 * saved preferences and the sound service. On start the object looks for another holder of the
 * tag, and either removes itself or claims the tag and starts the music. SetStartVolume then
 * carries the saved values to the service and the sliders, while the three volume-changed methods
 * carry a slider's value back to the service and the preferences.
 */
#include "game/audio/SoundManager.hpp"

#include "engine/audio/sound_manager_service.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;
using orca::SoundManagerService;

namespace {
// Equalizer::EqSetting searches for the same tag with its own literal, so the two strings must
// change together.
constexpr const char* kEqualizerTag = "Equalizer";
constexpr float kStartVolume = 0.5f;
}  // namespace

void SoundManager::start() {
  if (orca::GameObject* first = otherEqualizer()) {
    orca::log(first->name + gameObject().name);
    // The object is still used after this call: the rest of start checks removalPending and
    // restores the volumes on it.
    orca::engine().destroy(&gameObject());
  } else {
    orca::log("New Equalizer");
    // The tag is what later copies and the settings button search for, so the kept object must
    // carry it.
    gameObject().tag = kEqualizerTag;
    playMusic1();
  }
  // A copy that removes itself has nothing to keep; it still restores the volumes.
  if (!gameObject().removalPending()) orca::engine().dontDestroyOnLoad(&gameObject());
  SetStartVolume();
}

// Another object tagged "Equalizer": this object may carry the tag already in its scene.
orca::GameObject* SoundManager::otherEqualizer() const {
  // An object already waiting for removal does not count; otherwise a newcomer could give way to a
  // manager that is about to vanish.
  for (orca::GameObject* o : orca::engine().findAllWithTag(kEqualizerTag))
    if (o != &gameObject() && !o->removalPending()) return o;
  return nullptr;
}

void SoundManager::playMusic1() { SoundManagerService::playMusic(clip1, 1.0f, true, true, 1.0f, 1.0f); }

void SoundManager::playMusic2() { SoundManagerService::playMusic(clip2, 1.0f, true, true, 1.0f, 1.0f); }

void SoundManager::PlaySound1() { SoundManagerService::playSound(s1, 1.0f); }

void SoundManager::PlaySound2() { SoundManagerService::playSound(s2, 1.0f); }

void SoundManager::GlobalVolumeChanged() {
  float v = globalVolSlider->value();
  // The service makes the change audible now, and the preference lets SetStartVolume find it on a
  // later start.
  SoundManagerService::setMasterVolume(v);
  Prefs::setFloat(keys::kGlobalVolume, v);
}

void SoundManager::GlobalMusicVolumeChanged() {
  float v = globalMusicVolSlider->value();
  SoundManagerService::setMusicVolume(v);
  Prefs::setFloat(keys::kGlobalMusicVolume, v);
}

void SoundManager::GlobalSoundVolumeChanged() {
  float v = globalSoundVolSlider->value();
  SoundManagerService::setSoundVolume(v);
  Prefs::setFloat(keys::kGlobalSoundsVolume, v);
}

void SoundManager::saveAudioSetting() {
  orca::Transform* panel = transform().child(0);
  auto* rect = panel ? panel->gameObject().getComponent<orca::RectTransform>() : nullptr;
  // This is the counterpart of Equalizer::EqSetting, which brings the same panel to (0, 0) over
  // the same duration.
  orca::Tween::moveAnchored(orca::must(rect), orca::vec2(815, 0), 1.0f);
}

void SoundManager::SetStartVolume() {
  // The master key alone decides whether this is a first run: when it is missing, all three values
  // are set to 0.5, including a music or effects value that was already stored.
  if (!Prefs::hasKey(keys::kGlobalVolume)) {
    Prefs::setFloat(keys::kGlobalVolume, kStartVolume);
    Prefs::setFloat(keys::kGlobalMusicVolume, kStartVolume);
    Prefs::setFloat(keys::kGlobalSoundsVolume, kStartVolume);
  }
  float master = Prefs::getFloat(keys::kGlobalVolume);
  // The service is set directly as well as the slider, so the volume applies whether or not
  // setValue leads to GlobalVolumeChanged.
  SoundManagerService::setMasterVolume(master);
  globalVolSlider->setValue(master);
  float music = Prefs::getFloat(keys::kGlobalMusicVolume);
  SoundManagerService::setMusicVolume(music);
  globalMusicVolSlider->setValue(music);
  float sounds = Prefs::getFloat(keys::kGlobalSoundsVolume);
  SoundManagerService::setSoundVolume(sounds);
  globalSoundVolSlider->setValue(sounds);
}

void describe_SoundManager() {
  orca::describe<SoundManager>("SoundManager")
      .field<&SoundManager::clip1>("clip1")
      .field<&SoundManager::clip2>("clip2")
      .field<&SoundManager::s1>("s1")
      .field<&SoundManager::s2>("s2")
      .field<&SoundManager::globalVolSlider>("globalVolSlider")
      .field<&SoundManager::globalMusicVolSlider>("globalMusicVolSlider")
      .field<&SoundManager::globalSoundVolSlider>("globalSoundVolSlider")
      .op("playMusic1", &SoundManager::playMusic1)
      .op("playMusic2", &SoundManager::playMusic2)
      .op("PlaySound1", &SoundManager::PlaySound1)
      .op("PlaySound2", &SoundManager::PlaySound2)
      .op("GlobalVolumeChanged", &SoundManager::GlobalVolumeChanged)
      .op("GlobalMusicVolumeChanged", &SoundManager::GlobalMusicVolumeChanged)
      .op("GlobalSoundVolumeChanged", &SoundManager::GlobalSoundVolumeChanged)
      .op("saveAudioSetting", &SoundManager::saveAudioSetting)
      .op("SetStartVolume", &SoundManager::SetStartVolume);
}

}  // namespace game
