// A burst tyre: when it starts it sags into its flat pose.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class tyrebrust : public orca::Component {
 public:
  orca::Ref<orca::GameObject> car;

  void start() override;
};

void describe_tyrebrust();

}  // namespace game
