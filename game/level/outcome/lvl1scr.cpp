/*
 * Pairs two lists by index once, at start.
 */
#include "game/level/outcome/lvl1scr.hpp"

#include <algorithm>

#include "engine/reflect/describe.hpp"

namespace game {

void lvl1scr::start() {
  // The shorter list sets the limit: five materials with three textures change only the first
  // three.
  const size_t n = std::min(chmats.size(), chtexts.size());
  for (size_t i = 0; i < n; ++i)
    if (chmats[i]) chmats[i]->setMainTexture(chtexts[i]);
}

void describe_lvl1scr() {
  orca::describe<lvl1scr>("lvl1scr").field<&lvl1scr::chmats>("chmats").field<&lvl1scr::chtexts>("chtexts");
}

}  // namespace game
