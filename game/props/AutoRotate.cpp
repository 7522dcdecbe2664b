/*
 * Turns its object on every update by the same angle about x and y, scaled by deltaTime so the
 * speed does not depend on the frame rate.
 */
#include "game/props/AutoRotate.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void AutoRotate::update() {
  float a = m_Speed * orca::engine().time.deltaTime;
  transform().rotate(orca::vec3(a, a, 0));
}

void describe_AutoRotate() { orca::describe<AutoRotate>("AutoRotate").field<&AutoRotate::m_Speed>("m_Speed"); }

}  // namespace game
