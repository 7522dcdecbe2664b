#include "game/combat/MountLegacyC.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void describe_MountLegacyC() {
  orca::describe<MountLegacyC>("MountLegacyC")
      .field<&MountLegacyC::idleAnimation>("idleAnimation")
      .field<&MountLegacyC::movingAnimation>("movingAnimation")
      .field<&MountLegacyC::getOnAnimation>("getOnAnimation")
      .field<&MountLegacyC::getOffAnimation>("getOffAnimation")
      .field<&MountLegacyC::ridingAnimation>("ridingAnimation");
}

}  // namespace game
