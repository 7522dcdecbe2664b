/*
 * Sets the position from a sine of the engine's time rather than adding up steps, so the pacing
 * cannot drift from the place start recorded. The walking direction comes from comparing x with
 * the previous frame.
 */
#include "game/creatures/Girl2D.hpp"

#include <cmath>

#include "engine/reflect/describe.hpp"

namespace game {

void Girl2D::start() {
  m_Animator = gameObject().getComponent<orca::Animator>();
  m_InitPos = transform().position();
  m_PrevFramePosX = m_InitPos.x;
}

void Girl2D::update() {
  const float x = m_InitPos.x + static_cast<float>(std::sin(orca::engine().time.time)) * m_MoveDistance;
  transform().setPosition(orca::vec3(x, m_InitPos.y, m_InitPos.z));
  const float placed = transform().position().x;
  // When x has not changed neither test passes, and the animator keeps its last direction.
  if (placed > m_PrevFramePosX) m_Animator->setInteger("Dir", 2);
  if (placed < m_PrevFramePosX) m_Animator->setInteger("Dir", 1);
  m_PrevFramePosX = placed;
}

void describe_Girl2D() { orca::describe<Girl2D>("Girl2D").field<&Girl2D::m_MoveDistance>("m_MoveDistance"); }

}  // namespace game
