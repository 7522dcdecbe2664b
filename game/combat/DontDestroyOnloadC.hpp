// Keeps its object across scene loads.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class DontDestroyOnloadC : public orca::Component {
 public:
  void awake() override;
};

void describe_DontDestroyOnloadC();

}  // namespace game
