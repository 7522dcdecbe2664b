// The rustle of a cloth when something bumps it: its audio source (on its own object) plays
// unless it is already playing.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class Cloth : public orca::Component {
 public:
  void start() override;
  void onCollisionEnter(orca::Collision& collision) override;

 private:
  orca::Ref<orca::AudioSource> cloth;
};

void describe_Cloth();

}  // namespace game
