// The animation events of a fighter's clips: the cast state, the attack particle at the attack
// point, and footsteps.
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace game {

class SkillScript : public orca::Component {
 public:
  orca::Ref<orca::GameObject> particle;
  orca::Ref<orca::GameObject> attackpoint;
  orca::AssetPtr<orca::SoundClip> footstep;
  orca::Ref<orca::AudioSource> audio1;

  void SkillAttack();
  void attackparticle();
  void Step();
  void Step1();
};

void describe_SkillScript();

}  // namespace game
