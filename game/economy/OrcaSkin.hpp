// One skin of the orca: while it is switched on (an `IAPItemManager` switches on the one the
// player selected), every mesh under `model` wears `material`.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"

namespace game {

class OrcaSkin : public orca::Component {
 public:
  orca::Ref<orca::GameObject> model;
  orca::AssetPtr<orca::Material> material;

  void onEnable() override;
};

void describe_OrcaSkin();

}  // namespace game
