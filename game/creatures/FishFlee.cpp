/*
 * Each frame builds a single step, either away from a near player or back towards home_, and then
 * limits the result to a sphere around home_. The home place is recorded in start, in local space.
 */
#include "game/creatures/FishFlee.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void FishFlee::start() { home_ = transform().localPosition(); }

void FishFlee::update() {
  const float dt = orca::engine().time.deltaTime;
  if (dt <= 0) return;
  orca::Transform& t = transform();
  orca::vec3 step{0};
  if (!player_) player_ = orca::engine().findWithTag("Player");
  const orca::GameObject* player = player_.get();
  orca::vec3 away = player ? t.position() - player->transform().position() : orca::vec3(0);
  away.y *= 0.3f;  // fish flee mostly sideways, not up out of the school or into the floor
  // Distance is taken after y is shrunk, so a player 10 units straight above counts as 3 away and
  // is inside the default radius. The lower bound keeps normalize from dividing by zero.
  if (player && glm::length(away) < fleeRadius && glm::length(away) > 1e-4f) {
    // Away from the player, in the parent's space.
    orca::vec3 worldStep = glm::normalize(away) * (fleeSpeed * dt);
    const orca::Transform* parent = t.parent();
    step = parent ? parent->inverseTransformDirection(worldStep) : worldStep;
  } else {
    const orca::vec3 back = home_ - t.localPosition();
    const float d = glm::length(back);
    // Capped at the remaining distance d, so the fish lands on its home place instead of
    // overshooting.
    if (d > 1e-4f) step = back * (std::min(returnSpeed * dt, d) / d);
  }
  orca::vec3 next = t.localPosition() + step;
  const orca::vec3 off = next - home_;
  if (glm::length(off) > homeRadius) next = home_ + glm::normalize(off) * homeRadius;
  t.setLocalPosition(next);
}

void describe_FishFlee() {
  orca::describe<FishFlee>("FishFlee")
      .field<&FishFlee::fleeRadius>("fleeRadius")
      .field<&FishFlee::fleeSpeed>("fleeSpeed")
      .field<&FishFlee::homeRadius>("homeRadius")
      .field<&FishFlee::returnSpeed>("returnSpeed");
}

}  // namespace game
