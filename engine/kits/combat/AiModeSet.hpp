// One attack mode of an enemy: how near it comes, how fast, the animation and the projectile
// of its attack, and the timing of cast, combo and rest.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace orca {

struct AiModeSet {
  float approachDistance = 2.0f;
  float speed = 4.0f;
  std::vector<AssetPtr<AnimationClip>> attackAnimation = std::vector<AssetPtr<AnimationClip>>(1);
  Ref<GameObject> bulletPrefab;
  Ref<GameObject> attackPoint;
  float attackCast = 0.3f;
  float comboDelay = 0.3f;
  float attackDelay = 0.5f;
  AssetPtr<SoundClip> attackVoice;
};

void describe_AiModeSet();

}  // namespace orca
