/*
 * Tags components with a one-byte kind and later finds them by that byte. The static casts here
 * rest on the tag alone, so a component must be marked only with the role that matches its class.
 */
#include "engine/ui/ui_parts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {

namespace {
// Shifted by one so that 0 is left for components without a mark: Rect is 0 and becomes 1, Graphic
// is 4 and becomes 5.
constexpr uint8_t kindOf(UiRole role) { return static_cast<uint8_t>(static_cast<uint8_t>(role) + 1); }
}  // namespace

void markUiPart(Component& c, UiRole role) { c.setPartKind(kindOf(role)); }
bool isUiPart(const Component& c, UiRole role) { return c.partKind() == kindOf(role); }

// With several rects, canvases or masks on one object the first counts, while groups and graphics
// are all kept. Whatever out held before is dropped, so one UiParts can serve many objects.
void uiPartsOf(const GameObject& o, UiParts& out) {
  out.rect = nullptr, out.canvas = nullptr, out.mask = nullptr;  // keeping the lists' room
  out.groups.clear(), out.graphics.clear();
  for (auto& c : o.components()) {
    Component* p = c.get();
    switch (p->partKind()) {
      case 0: break;
      case kindOf(UiRole::Rect): if (!out.rect) out.rect = static_cast<RectTransform*>(p); break;
      case kindOf(UiRole::Canvas): if (!out.canvas) out.canvas = static_cast<Canvas*>(p); break;
      case kindOf(UiRole::Mask): if (!out.mask) out.mask = static_cast<RectMask2D*>(p); break;
      case kindOf(UiRole::Group): out.groups.push_back(static_cast<CanvasGroup*>(p)); break;
      case kindOf(UiRole::Graphic): out.graphics.push_back(static_cast<Graphic*>(p)); break;
      default: break;
    }
  }
}

template <UiRole R>
static Component* first(const GameObject& o) {
  for (auto& c : o.components())
    if (c->partKind() == kindOf(R)) return c.get();
  return nullptr;
}

RectTransform* uiRectOf(const GameObject& o) { return static_cast<RectTransform*>(first<UiRole::Rect>(o)); }
Canvas* uiCanvasOf(const GameObject& o) { return static_cast<Canvas*>(first<UiRole::Canvas>(o)); }

}  // namespace orca
