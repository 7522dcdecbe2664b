// The dress chooser of a character: `dress1` and `dress2` put one of two materials on every
// object of `PlayerMaterial`; `btnexit` closes the chooser panel `shop`.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"

namespace game {

class charactertexture : public orca::Component {
 public:
  std::shared_ptr<orca::Material> ChanegMaterial;
  std::shared_ptr<orca::Material> ChanegMaterial2;
  std::vector<orca::Ref<orca::GameObject>> PlayerMaterial;
  orca::Ref<orca::GameObject> shop;

  void dress1();
  void dress2();
  void btnexit();
};

// Puts `material` on the mesh renderer of every object of `objects`.
void dressObjects(const std::vector<orca::Ref<orca::GameObject>>& objects, const std::shared_ptr<orca::Material>& material);

void describe_charactertexture();

}  // namespace game
