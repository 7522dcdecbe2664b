// Sets the playing speed of some clips of a model's legacy animation when it starts.
#pragma once
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"

namespace orca {
class AnimationClip;
}  // namespace orca

namespace game {

class SetAnimationSpeedC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> model;
  std::vector<orca::AssetPtr<orca::AnimationClip>> animations = std::vector<orca::AssetPtr<orca::AnimationClip>>(1);
  float speed = 1.5f;

  void start() override;
};

void describe_SetAnimationSpeedC();

}  // namespace game
