// A lap gate: each pass of the player adds one to the saved lap count; the gate plays its
// sound a second after the first pass and disappears three seconds later.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace orca {
class Collider;
}

namespace game {

class lap_system : public orca::Component {
 public:
  orca::Ref<orca::AudioSource> checkpoint_sound;

  void onTriggerEnter(orca::Collider& other) override;

  orca::Co destroy();
};

void describe_lap_system();

}  // namespace game
