// Limits some clips of a model's legacy animation to the upper body (a bone and its children)
// when it starts, so that they play over the legs' own clips.
#pragma once
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"

namespace orca {
class AnimationClip;
}  // namespace orca

namespace game {

class UpperBodyAnimationMixC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> mainModel;
  orca::Ref<orca::GameObject> upperBody;
  std::vector<orca::AssetPtr<orca::AnimationClip>> animationFile = std::vector<orca::AssetPtr<orca::AnimationClip>>(1);

  void start() override;
};

void describe_UpperBodyAnimationMixC();

}  // namespace game
