/*
 * Publishes the started component through a static pointer, so that code holding no reference to
 * it can still reach PlaySound with a clip.
 */
#include "game/audio/AudioManager.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

AudioManager* AudioManager::instance = nullptr;

// Each start overwrites the pointer, so the component that started last is the one callers find.
void AudioManager::start() { instance = this; }

void AudioManager::PlaySound(const orca::AssetPtr<orca::SoundClip>& clip) {
  // An unassigned clip field is therefore harmless to pass in.
  if (!clip) return;
  SoundManagerSource->playOneShot(clip);
}

void describe_AudioManager() {
  orca::describe<AudioManager>("AudioManager")
      .field<&AudioManager::SoundManagerSource>("SoundManagerSource")
      .field<&AudioManager::MusicManagerSource>("MusicManagerSource")
      .field<&AudioManager::Click>("Click")
      .field<&AudioManager::Win>("Win")
      .field<&AudioManager::Lose>("Lose")
      .field<&AudioManager::popUpSound>("popUpSound")
      .field<&AudioManager::TaskSound>("TaskSound")
      .field<&AudioManager::correct>("correct")
      .field<&AudioManager::wrong>("wrong")
      .field<&AudioManager::bark>("bark")
      .instance(&AudioManager::instance);
}

}  // namespace game
