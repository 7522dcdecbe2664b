// A hazard or projectile that hurts the player: the player's touch takes `damage` health (and
// kills below 0), sounds `hurt` and removes the hazard; any touch removes it 2 seconds later.
#pragma once
#include "engine/audio/sound_clip.hpp"
#include "engine/core/engine.hpp"

namespace game {

class PlayerDamage : public orca::Component {
 public:
  int damage = 0;
  orca::AssetPtr<orca::SoundClip> hurt;

  void onTriggerEnter(orca::Collider& other) override;

 private:
  void playHurt();
};

void describe_PlayerDamage();

}  // namespace game
