// Wins the level once the tapped chore it watches is done (its work reached 1).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;
class levelthingsworking;

class ChoreDone : public orca::Component {
 public:
  orca::Ref<game::levelthingsworking> chore;
  orca::Ref<game::GameManager> gm;

  void update() override;

 private:
  bool done_ = false;
};

void describe_ChoreDone();

}  // namespace game
