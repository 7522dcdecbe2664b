/*
 * Spawns clouds as its own children under a population cap. At start it fills the box; after that,
 * update tries one more whenever the spawn flag is up and starts a cooldown that raises the flag
 * again. The current count is shared with cloud_self, which lowers it as clouds leave.
 */
#include "game/props/cloud_behav.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void cloud_behav::awake() {
  // The seed is milliseconds since startup, so 1.234 s gives 1234; fabs keeps a negative value out
  // of the unsigned cast.
  orca::Random::seed(static_cast<uint64_t>(std::fabs(orca::engine().time.realtimeSinceStartup * 1000.0)));
}

void cloud_behav::start() {
  // With a maximum of 10 and a count of 0 this makes 11 calls; the cap check in spawn_cloud turns
  // the last away.
  for (int i = 0; i < cloud_count_max + 1; ++i) spawn_cloud(true);
}

void cloud_behav::update() {
  if (!spawn) return;
  // The cooldown starts even when the cap blocks the spawn, so a freed place is filled at the next
  // interval and not at once.
  startSequence(spawn_cldwn());
  spawn = false;
  spawn_cloud(false);
}

void cloud_behav::spawn_cloud(bool first) {
  if (cloud_count_cur >= cloud_count_max) return;
  int kind = orca::Random::range(1, 4);
  orca::GameObject& prototype = kind == 1 ? *cloud_1 : kind == 2 ? *cloud_2 : *cloud_3;
  new_cloud = orca::engine().instantiate(prototype);
  new_cloud->transform().setParent(&transform(), true);
  // Parented first, so that the local position is measured in the spawner's space.
  new_cloud->transform().setLocalPosition(start_cloud_pos(first));
  ++cloud_count_cur;
}

orca::vec3 cloud_behav::start_cloud_pos(bool first) {
  // Later clouds enter at x = 10, so clusterx needs to be above 10 for them to pass the box test
  // in cloud_self.
  float x = first ? orca::Random::range(1.0f, clusterx) : 10.0f;
  float y = orca::Random::range(1.0f, clustery);
  float z = orca::Random::range(1.0f, clusterz);
  return {x, y, z};
}

orca::Co cloud_behav::spawn_cldwn() {
  co_await orca::waitSeconds(static_cast<float>(spawn_interval));
  spawn = true;
}

void describe_cloud_behav() {
  using C = cloud_behav;
  orca::describe<C>("cloud_behav")
      .field<&C::cloud_1>("cloud_1")
      .field<&C::cloud_2>("cloud_2")
      .field<&C::cloud_3>("cloud_3")
      .field<&C::clusterx>("clusterx")
      .field<&C::clustery>("clustery")
      .field<&C::clusterz>("clusterz")
      .field<&C::cloud_count_max>("cloud_count_max")
      .field<&C::cloud_count_cur>("cloud_count_cur")
      .field<&C::spawn_interval>("spawn_interval")
      .op("spawn_cldwn", &C::spawn_cldwn);
}

}  // namespace game
