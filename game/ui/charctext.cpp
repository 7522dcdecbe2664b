/*
 * Applies its single material through dressObjects, the helper shared with charactertexture, and
 * handles leaving the panel separately.
 */
#include "game/ui/charctext.hpp"

#include "engine/reflect/describe.hpp"
#include "game/ui/charactertexture.hpp"

namespace game {

void charctext::dress1() { dressObjects(PlayerMaterial, ChanegMaterial); }

// Does not touch materials, so a dress already put on stays on after closing.
void charctext::btnexit() {
  shop->setActive(false);
  contr->setActive(true);
}

void describe_charctext() {
  orca::describe<charctext>("charctext")
      .field<&charctext::ChanegMaterial>("ChanegMaterial")
      .field<&charctext::PlayerMaterial>("PlayerMaterial")
      .field<&charctext::shop>("shop")
      .field<&charctext::contr>("contr")
      .op("dress1", &charctext::dress1)
      .op("btnexit", &charctext::btnexit);
}

}  // namespace game
