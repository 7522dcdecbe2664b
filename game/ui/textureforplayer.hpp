// Cycles through `textures` with the T key and saves the chosen one as "newTop" with the V key.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/texture.hpp"

namespace game {

class textureforplayer : public orca::Component {
 public:
  std::vector<std::shared_ptr<orca::Texture>> textures;
  int currentTexture = 0;

  void update() override;
};

void describe_textureforplayer();

}  // namespace game
