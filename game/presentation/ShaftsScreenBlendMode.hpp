// How the light shafts are blended onto the picture: `Screen` = 0, `Add` = 1. The engine's
// light-shafts pass defines (and describes) the enumeration; the underwater look uses it as is.
#pragma once
#include "engine/render/sun_shafts.hpp"

namespace game {

using ShaftsScreenBlendMode = orca::ShaftsScreenBlendMode;

}  // namespace game
