/*
 * Moves a cloud each frame and tests it against the parent spawner's box; once outside, it
 * destroys its object and frees a place in the spawner's count. The lookup in start has to find
 * that spawner first, since both the box test and the count go through it.
 */
#include "game/props/cloud_self.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"
#include "game/props/cloud_behav.hpp"

namespace game {

void cloud_self::start() {
  orca::Random::seed(static_cast<uint64_t>(std::fabs(orca::engine().time.realtimeSinceStartup * 1000.0)));
  orca::Transform* parent = transform().parent();
  cld_behav = parent ? parent->gameObject().getComponent<cloud_behav>() : nullptr;
  prt_sys = gameObject().getComponent<orca::ParticleSystem>();
  prt_sys->startSize = static_cast<float>(orca::Random::range(900, 2500));
  prt_sys->startRotation = {0, 0, static_cast<float>(orca::Random::range(1, 270))};
}

void cloud_self::update() {
  transform().translate({speed, 0, speed * orca::engine().time.deltaTime});
  if (space_cluster()) return;
  orca::engine().destroy(&gameObject());
  // Lowering the count lets spawn_cloud pass its cap check again.
  cld_behav->cloud_count_cur -= 1;
}

// Height is not tested, and the edges count as outside: with clusterx at 50, a cloud at x = 50
// leaves.
bool cloud_self::space_cluster() const {
  orca::vec3 p = transform().localPosition();
  return p.x > 0 && p.x < cld_behav->clusterx && p.z > 0 && p.z < cld_behav->clusterz;
}

void describe_cloud_self() {
  orca::describe<cloud_self>("cloud_self").field<&cloud_self::speed>("speed");
}

}  // namespace game
