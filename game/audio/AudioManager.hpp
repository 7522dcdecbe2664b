// The level's effect sounds: clicks, win, lose, popup, task done, right and wrong answers,
// played as overlapping one-shots on the scene's own sound source.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/core/engine.hpp"

namespace game {

class AudioManager : public orca::Component {
 public:
  static AudioManager* instance;

  orca::Ref<orca::AudioSource> SoundManagerSource;
  orca::Ref<orca::AudioSource> MusicManagerSource;
  orca::AssetPtr<orca::SoundClip> Click;
  orca::AssetPtr<orca::SoundClip> Win;
  orca::AssetPtr<orca::SoundClip> Lose;
  orca::AssetPtr<orca::SoundClip> popUpSound;
  orca::AssetPtr<orca::SoundClip> TaskSound;
  orca::AssetPtr<orca::SoundClip> correct;
  orca::AssetPtr<orca::SoundClip> wrong;
  orca::AssetPtr<orca::SoundClip> bark;

  void start() override;

  // Plays `clip` once on SoundManagerSource, over whatever it already plays; no clip, no sound.
  void PlaySound(const orca::AssetPtr<orca::SoundClip>& clip);
};

void describe_AudioManager();

}  // namespace game
