// The legacy clips of a mount: idle, moving, getting on and off, and being ridden.
#pragma once

#include "engine/core/engine.hpp"
#include "game/combat/item_records.hpp"

namespace game {

class MountLegacyC : public orca::Component {
 public:
  ClipPtr idleAnimation;
  ClipPtr movingAnimation;
  ClipPtr getOnAnimation;
  ClipPtr getOffAnimation;
  ClipPtr ridingAnimation;
};

void describe_MountLegacyC();

}  // namespace game
