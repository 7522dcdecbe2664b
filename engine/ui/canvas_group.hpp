// A group setting over a UI subtree: its alpha multiplies everything drawn below it, and it
// can make the controls below non-interactable or let pointer hits pass through them.
#pragma once
#include "engine/core/component.hpp"

namespace orca {

class CanvasGroup : public Component {
 public:
  CanvasGroup();

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;  // false: nothing below catches pointer hits
  bool ignoreParentGroups = false;

  // The product of the alphas of the enabled groups over `o` (1 when there are none).
  static float groupAlpha(const GameObject& o);
  // False when an enabled group over `o` is not interactable.
  static bool groupAllowsInteraction(const GameObject& o);
  // False when an enabled group over `o` lets hits pass through.
  static bool groupBlocksRaycasts(const GameObject& o);
};

}  // namespace orca
