// Brings the on-screen controls back a tenth of a second after the level starts, and keeps
// them on from then on.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class mobc : public orca::Component {
 public:
  orca::Ref<orca::GameObject> mobcontrols;

  void start() override;
  void update() override;

 private:
  orca::Co on();
};

void describe_mobc();

}  // namespace game
