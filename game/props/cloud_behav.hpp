// The cloud spawner: fills its box with up to `cloud_count_max` clouds of three kinds when it
// starts, then sends a new one in from x = 10 every `spawn_interval` seconds while there is room.
// Clouds are its children and count themselves out when they drift out of the box.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class cloud_behav : public orca::Component {
 public:
  orca::Ref<orca::GameObject> cloud_1;
  orca::Ref<orca::GameObject> cloud_2;
  orca::Ref<orca::GameObject> cloud_3;
  float clusterx = 0;
  float clustery = 0;
  float clusterz = 0;
  int cloud_count_max = 10;
  int cloud_count_cur = 0;
  int spawn_interval = 3;

  void awake() override;
  void start() override;
  void update() override;

  void spawn_cloud(bool first);
  orca::vec3 start_cloud_pos(bool first);
  orca::Co spawn_cldwn();

 private:
  bool spawn = true;
  orca::Ref<orca::GameObject> new_cloud;
};

void describe_cloud_behav();

}  // namespace game
