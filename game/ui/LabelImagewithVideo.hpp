// The labelling activity with a spoken description of each picture as it is placed: the
// picture's description image shows while its clip, in the chosen language, plays on the
// component's own sound source.
#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "game/ui/LabeImage.hpp"

namespace game {

class LabelImagewithVideo : public LabeImage {
 public:
  orca::Ref<orca::Image> DescriptionImage;
  std::vector<orca::AssetPtr<orca::Sprite>> DescriptionSprites;
  std::vector<orca::AssetPtr<orca::SoundClip>> DescriptionEnglishAudio;
  std::vector<orca::AssetPtr<orca::SoundClip>> DescriptionArabicAudio;

  void Slotted() override;

  // Timed sequences.
  orca::Co PlayDescription(int j);

 private:
  const orca::AssetPtr<orca::SoundClip>* clipFor(size_t j) const;
};

void describe_LabelImagewithVideo();

}  // namespace game
