// A sprite that paces left and right about where it started, `m_MoveDistance` either way, and
// tells its animator which way it walks ("Dir" 2 right, 1 left).
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class Girl2D : public orca::Component {
 public:
  float m_MoveDistance = 1.0f;

  void start() override;
  void update() override;

 private:
  orca::Ref<orca::Animator> m_Animator;
  orca::vec3 m_InitPos{0};
  float m_PrevFramePosX = 0.0f;
};

void describe_Girl2D();

}  // namespace game
