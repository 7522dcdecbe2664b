/*
 * Moves its object in a straight line to one chosen spot at a time, drawing a new one on arrival.
 */
#include "game/level/outcome/patrol.hpp"

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void patrol::start() { pick(); }

void patrol::update() {
  // An empty list leaves index 0 with nothing behind it, so this stops before the lookup.
  if (movespots.empty()) throw orca::MissingReference(&movespots);
  const orca::vec3 spot = movespots[static_cast<size_t>(randomspot)]->transform().position();
  orca::Transform& t = transform();
  if (orca::math::approximately(t.position(), spot)) {
    pick();
    return;
  }
  t.lookAt(spot);
  t.setPosition(orca::math::moveTowards(t.position(), spot, speed * orca::engine().time.deltaTime));
}

void patrol::pick() {
  const int count = static_cast<int>(movespots.size());
  // The present spot is not excluded; drawing it again costs one more frame of standing still.
  randomspot = count > 0 ? orca::Random::range(0, count) : 0;
}

void describe_patrol() {
  orca::describe<patrol>("patrol").field<&patrol::movespots>("movespots").field<&patrol::speed>("speed");
}

}  // namespace game
