// The three difficulty buttons: each stores its difficulty in "clowns" (2, 3 or 4) and loads
// the loading screen.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class selectmode : public orca::Component {
 public:
  int speed = 0;
  static selectmode* instance;

  void start() override;

  void easy();
  void medium();
  void difficult();

 private:
  void choose(int difficulty);
};

void describe_selectmode();

}  // namespace game
