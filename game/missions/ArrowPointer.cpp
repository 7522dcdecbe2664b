/*
 * Looks the checkpoint up afresh each frame, so the arrow follows when one replaces another.
 */
#include "game/missions/ArrowPointer.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void ArrowPointer::update() {
  orca::GameObject* cp = orca::engine().findWithTag("CP");
  if (!cp) return;
  orca::vec3 way = cp->transform().position() - transform().position();
  // A near-zero offset has no usable direction to normalise.
  if (glm::dot(way, way) < 1e-10f) return;
  transform().setRotation(orca::math::lookRotation(glm::normalize(way)));
}

void describe_ArrowPointer() { orca::describe<ArrowPointer>("ArrowPointer"); }

}  // namespace game
