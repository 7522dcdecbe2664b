// Removes its object `destroytime` seconds after it starts.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Lookat : public orca::Component {
 public:
  orca::Ref<orca::GameObject> head;
  int destroytime = 0;

  void start() override;

  void dest();
};

void describe_Lookat();

}  // namespace game
