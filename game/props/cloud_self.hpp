// One drifting cloud: a particle puff of random size and turn that moves through its spawner's
// box and leaves (and is counted out) when it drifts past the box's edge.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"

namespace game {

class cloud_behav;

class cloud_self : public orca::Component {
 public:
  float speed = 0.1f;

  void start() override;
  void update() override;

  // Whether the cloud still lies inside its spawner's box.
  bool space_cluster() const;

 private:
  orca::Ref<game::cloud_behav> cld_behav;
  orca::Ref<orca::ParticleSystem> prt_sys;
};

void describe_cloud_self();

}  // namespace game
