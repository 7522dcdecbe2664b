/*
 * Reads two keys per frame, to step an index through a texture list and to store that index in the
 * preferences.
 */
#include "game/ui/textureforplayer.hpp"

#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

void textureforplayer::update() {
  // The empty check keeps the modulo from dividing by zero; with three textures, index 2 wraps to
  // 0.
  if (orca::Input::getKeyDown(orca::KeyCode::T) && !textures.empty())
    currentTexture = (currentTexture + 1) % static_cast<int>(textures.size());
  if (orca::Input::getKeyDown(orca::KeyCode::V)) orca::Prefs::setInt(keys::kNewTop, currentTexture);
}

void describe_textureforplayer() {
  orca::describe<textureforplayer>("textureforplayer")
      .field<&textureforplayer::textures>("textures")
      .field<&textureforplayer::currentTexture>("currentTexture");
}

}  // namespace game
