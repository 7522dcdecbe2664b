// Dresses the home: when the level starts, each material of `chmats` takes the texture of the
// same place in `chtexts`.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace game {

class lvl1scr : public orca::Component {
 public:
  std::vector<orca::AssetPtr<orca::Material>> chmats;
  std::vector<orca::AssetPtr<orca::Texture>> chtexts;

  void start() override;
};

void describe_lvl1scr();

}  // namespace game
