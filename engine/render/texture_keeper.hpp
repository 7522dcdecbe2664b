// Keeps the textures that generators draw in the user's cache folder between runs.
#pragma once

namespace orca {

void keepGeneratedTextures();

}  // namespace orca
