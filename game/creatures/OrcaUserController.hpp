// Reads the player's input every physics step and steers the orca's body with it: H hits,
// "Fire1" bites, K and L kill and revive, U, N, R and T nudge pitch and roll, and the
// "Horizontal" and "Vertical" axes set turning and forward speed.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class OrcaCharacter;

class OrcaUserController : public orca::Component {
 public:
  void start() override;
  void fixedUpdate() override;

 private:
  orca::Ref<game::OrcaCharacter> orcaCharacter;
};

void describe_OrcaUserController();

}  // namespace game
