// Holds a car at the start of a level: its drag is 100 for `time` seconds (with the optional
// camera shown meanwhile), then 0.05 so it rolls freely.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace game {

class carstop : public orca::Component {
 public:
  orca::Ref<orca::GameObject> car;
  int time = 0;
  orca::Ref<orca::Camera> cam;

  void start() override;

  orca::Co stop();
};

void describe_carstop();

}  // namespace game
