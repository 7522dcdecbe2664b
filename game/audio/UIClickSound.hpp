// Gives the button on its own object a click sound: when it starts it adds a listener to the
// button, and every click plays `UIsound` on the sound manager's interface-sound channel.
#pragma once
#include "engine/audio/sound_clip.hpp"
#include "engine/core/engine.hpp"

namespace game {

class UIClickSound : public orca::Component {
 public:
  orca::AssetPtr<orca::SoundClip> UIsound;

  void start() override;

  void PlayUIsound();
};

void describe_UIClickSound();

}  // namespace game
