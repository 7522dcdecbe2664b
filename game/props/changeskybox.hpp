// Changes the scene's sky when it starts (day to night, for instance).
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"

namespace game {

class changeskybox : public orca::Component {
 public:
  orca::AssetPtr<orca::Material> secondskybox;

  void start() override;
};

void describe_changeskybox();

}  // namespace game
