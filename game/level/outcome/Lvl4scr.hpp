// The flag ceremony: the flag's animation starts with the level and the level is won twelve
// seconds later.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Lvl4scr : public orca::Component {
 public:
  orca::Ref<orca::GameObject> flaganimator;
  orca::Ref<orca::GameObject> gamemanager;

  void start() override;

 private:
  orca::Co ceremony();
};

void describe_Lvl4scr();

}  // namespace game
