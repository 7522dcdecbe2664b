// The shader sources of the underwater look (see underwater_art.hpp for their names).
#pragma once
#include <memory>
#include <vector>

#include "engine/render/shader.hpp"

namespace game::art {

// The five shaders; the sea's shaders take `caustics` as their default caustic texture.
std::vector<orca::ShaderSource> underwaterShaders(std::shared_ptr<orca::Texture> caustics);

}  // namespace game::art
