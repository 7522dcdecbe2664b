/*
 * Builds UI objects in layers: `rect` makes the object and its rectangle, and the other builders
 * add their component on top. They return the new component, or the object for plain rectangles.
 * `parent` is dereferenced, so it must not be null.
 */
#include "engine/services/ui_build.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace orca::ui {

GameObject* rect(GameObject* parent, const std::string& name, vec2 anchorMin, vec2 anchorMax, vec2 pivot,
                 vec2 position, vec2 size) {
  GameObject* o = engine().createObject(name, &parent->transform());
  auto* r = o->addComponent<RectTransform>();
  r->anchorMin = anchorMin;
  r->anchorMax = anchorMax;
  r->pivot = pivot;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return o;
}

// With anchors on opposite corners, a zero `sizeDelta` means exactly the parent's size.
GameObject* stretched(GameObject* parent, const std::string& name) {
  return rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// One anchor serves as both anchors and the pivot, so `size` is the real size. With anchor {1, 1}
// and position {-10, -10}, the top-right corner sits 10 units inside the parent's.
Image* image(GameObject* parent, const std::string& name, vec2 position, vec2 size, Color color, vec2 anchor) {
  GameObject* o = rect(parent, name, anchor, anchor, anchor, position, size);
  Image* i = o->addComponent<Image>();
  i->color = color;
  return i;
}

Text* text(GameObject* parent, const std::string& name, vec2 position, vec2 size, const std::string& content,
           int fontSize, Color color, vec2 anchor) {
  GameObject* o = rect(parent, name, anchor, anchor, anchor, position, size);
  Text* t = o->addComponent<Text>();
  t->text = content;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  // Otherwise a label could take the pointer from the button beneath it.
  t->raycastTarget = false;
  return t;
}

Button* button(GameObject* parent, const std::string& name, vec2 position, vec2 size, const std::string& label,
               Color color, vec2 anchor) {
  Image* back = image(parent, name, position, size, color, anchor);
  Button* b = back->gameObject().addComponent<Button>();
  // The font size follows the height, cut to a whole number: 50 high gives 22.
  text(&back->gameObject(), "Label", {0, 0}, size, label, static_cast<int>(size.y * 0.45f));
  return b;
}

// Relies on the label staying child 0; null when there is no child or it has no Text.
Text* label(Button& button) {
  Transform* t = button.gameObject().transform().child(0);
  return t ? t->gameObject().getComponent<Text>() : nullptr;
}

}  // namespace orca::ui
