// Registers the animation subsystem: its component classes, its asset kinds and the
// built-in procedural motions.
#pragma once

namespace orca {

void registerAnim();

}  // namespace orca
