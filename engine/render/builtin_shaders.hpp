// Internal: the shaders the engine ships (lit and unlit meshes, sprites and lines, particles,
// the procedural sky, blits and the test passes, the 2D batch, the error shader).
#pragma once
#include <memory>
#include <vector>

#include "engine/render/shader.hpp"

namespace orca {

const std::vector<ShaderSource>& builtinShaders();
// A soft round dot, the default picture of particle materials.
std::shared_ptr<Texture> defaultParticleTexture();

}  // namespace orca
