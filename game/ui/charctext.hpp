// A one-dress chooser: `dress1` puts `ChanegMaterial` on every object of `PlayerMaterial`;
// `btnexit` closes the panel `shop` and shows `contr` in its place.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"

namespace game {

class charctext : public orca::Component {
 public:
  std::shared_ptr<orca::Material> ChanegMaterial;
  std::vector<orca::Ref<orca::GameObject>> PlayerMaterial;
  orca::Ref<orca::GameObject> shop;
  orca::Ref<orca::GameObject> contr;

  void dress1();
  void btnexit();
};

void describe_charctext();

}  // namespace game
