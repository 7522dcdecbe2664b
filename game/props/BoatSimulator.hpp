// A small boat steered with W, A, S and D: W and S push it along its length (its local right
// axis, where its bow points), D and A turn it about its mast.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

class BoatSimulator : public orca::Component {
 public:
  orca::Ref<orca::Rigidbody> rigid;
  bool keyPressedW = false;
  bool keyPressedA = false;
  bool keyPressedS = false;
  bool keyPressedD = false;

  void start() override;
  void update() override;
};

void describe_BoatSimulator();

}  // namespace game
