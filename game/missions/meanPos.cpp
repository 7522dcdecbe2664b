/*
 * Averages the world positions of a list of objects each frame and moves its own object there.
 */
#include "game/missions/meanPos.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void meanPos::update() {
  posSum = orca::vec3(0);
  for (auto& o : objects) posSum += o->transform().position();
  // The list must hold at least one object, as its size is the divisor. Positions (0, 0, 0) and
  // (4, 0, 2) give (2, 0, 1).
  transform().setPosition(posSum / static_cast<float>(objects.size()));
}

void describe_meanPos() { orca::describe<meanPos>("meanPos").field<&meanPos::objects>("objects"); }

}  // namespace game
