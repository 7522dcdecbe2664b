// A breakable object: the player's touch counts a kill and breaks it into its `Chunks`, which
// fly apart with random pushes and spins while its sound plays; it is gone `time` seconds later.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

class destruction : public orca::Component {
 public:
  static constexpr float kPush = 4.0f;  // largest push on a chunk, per axis
  static constexpr float kSpin = 3.0f;  // largest spin on a chunk, per axis

  orca::Ref<game::GameManager> gm;
  orca::Ref<orca::GameObject> whole;
  orca::Ref<orca::GameObject> Chunks;
  orca::Ref<orca::AudioSource> sound;
  float time = 2;

  void onTriggerEnter(orca::Collider& other) override;

  void Break();

 private:
  bool broken_ = false;
};

void describe_destruction();

}  // namespace game
