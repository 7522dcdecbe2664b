/*
 * Registers the two animation components first, then the built-in motions, and the animation asset
 * kinds last.
 */
#include "engine/anim/register_anim.hpp"

#include "engine/anim/anim_assets.hpp"
#include "engine/anim/motions.hpp"

namespace orca {

void describe_Animation();
void describe_Animator();

void registerAnim() {
  describe_Animation();
  describe_Animator();
  AnimMotions::registerBuiltins();
  registerAnimAssets();
}

}  // namespace orca
