// Starts a level with the drunk screen effect on the main camera, hiding `cam`.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class cameraefectlvl1 : public orca::Component {
 public:
  orca::Ref<orca::GameObject> cam;

  void start() override;
};

void describe_cameraefectlvl1();

}  // namespace game
