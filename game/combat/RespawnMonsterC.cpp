/*
 * Runs one delayed respawn as a sequence begun in start(). The spawn point is picked before the
 * wait, but its position is read only after it, so a point that moves meanwhile is followed. Once
 * the copy is made, this object is removed a second later.
 */
#include "game/combat/RespawnMonsterC.hpp"

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void RespawnMonsterC::start() { startSequence(Delay()); }

orca::Co RespawnMonsterC::Delay() {
  std::vector<orca::GameObject*> points = orca::engine().findAllWithTag(pointName);
  if (points.empty()) {
    orca::engine().destroy(&gameObject(), delay + 1.0f);
    co_return;
  }
  // With 4 points this asks for range(0, 4) and indexes with the result, so it relies on the upper
  // bound being excluded.
  orca::Ref<orca::GameObject> point = points[static_cast<size_t>(orca::Random::range(0, static_cast<int>(points.size())))];
  co_await orca::waitSeconds(delay);
  orca::Transform& at = point->transform();
  orca::vec3 offset(orca::Random::range(0.0f, randomPoint), 0, orca::Random::range(0.0f, randomPoint));
  orca::GameObject* copy = orca::engine().instantiate(*enemy, at.position() + offset, at.rotation());
  // Gives the copy the template's exact name, whatever instantiate() called it.
  copy->name = enemy->name;
  orca::engine().destroy(&gameObject(), 1.0f);
}

void describe_RespawnMonsterC() {
  orca::describe<RespawnMonsterC>("RespawnMonsterC")
      .field<&RespawnMonsterC::enemy>("enemy")
      .field<&RespawnMonsterC::pointName>("pointName")
      .field<&RespawnMonsterC::delay>("delay")
      .field<&RespawnMonsterC::randomPoint>("randomPoint")
      .op("Delay", &RespawnMonsterC::Delay);
}

}  // namespace game
