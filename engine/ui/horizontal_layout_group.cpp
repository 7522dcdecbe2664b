/*
 * Places active children side by side, again on every update, so positions, anchors and pivots set
 * elsewhere on them are overwritten.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {

void HorizontalLayoutGroup::start() { layout(); }

void HorizontalLayoutGroup::update() { layout(); }

void HorizontalLayoutGroup::layout() {
  float x = paddingLeft;
  Transform& row = gameObject().transform();
  for (size_t i = 0; i < row.childCount(); ++i) {
    GameObject& child = row.child(i)->gameObject();
    RectTransform* r = RectTransform::of(child);
    if (!r || !child.activeSelf()) continue;
    r->anchorMin = r->anchorMax = {0, 0.5f};
    r->pivot = {0, 0.5f};
    r->anchoredPosition = {x, 0};
    // With padding 10, spacing 5 and unscaled widths of 100 and 50, the children start at 10 and
    // 115. Inactive children are skipped above and leave no gap.
    x += r->sizeDelta.x * r->scale.x + spacing;
  }
}

void describe_HorizontalLayoutGroup() {
  describe<HorizontalLayoutGroup>("HorizontalLayoutGroup")
      .field<&HorizontalLayoutGroup::paddingLeft>("paddingLeft")
      .field<&HorizontalLayoutGroup::spacing>("spacing");
}

}  // namespace orca
