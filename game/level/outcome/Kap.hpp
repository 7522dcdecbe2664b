// A dye: the player entering its trigger volume gives every object of `PlayerMaterial` the
// material `ChanegMaterial`.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"

namespace game {

class Kap : public orca::Component {
 public:
  orca::AssetPtr<orca::Material> ChanegMaterial;
  std::vector<orca::Ref<orca::GameObject>> PlayerMaterial;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_Kap();

}  // namespace game
