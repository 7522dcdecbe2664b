#include "game/level/LastLevel.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void LastLevel::start() {
  for (auto& b : nextButtons) b->setActive(false);
}

void describe_LastLevel() { orca::describe<LastLevel>("LastLevel").field<&LastLevel::nextButtons>("nextButtons"); }

}  // namespace game
