/*
 * Builds the reference layout from code, with element() giving each object its parent and
 * rectangle before the caller adds what it draws. The Engine must exist first, since the objects
 * are created through engine().
 */
#include "tests/engine/ui/reference_ui.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace orca::testing {
namespace {
// With the default centre anchors, pos is an offset from the parent's centre: the button's left
// edge is 960 - 300 - 200 = 460. Anchors {0, 0} to {1, 1} with a zero size fill the parent
// instead.
GameObject* element(GameObject* parent, const char* name, vec2 pos, vec2 size, vec2 amin = vec2(0.5f),
                    vec2 amax = vec2(0.5f)) {
  GameObject* o = engine().createObject(name, parent ? &parent->transform() : nullptr);
  auto* r = o->addComponent<RectTransform>();
  r->anchorMin = amin, r->anchorMax = amax, r->anchoredPosition = pos, r->sizeDelta = size;
  return o;
}
}  // namespace

ReferenceUi buildReferenceUi() {
  ReferenceUi ui;
  GameObject* canvas = engine().createObject("Canvas");
  canvas->addComponent<Canvas>();
  element(canvas, "Background", {0, 0}, {0, 0}, {0, 0}, {1, 1})->addComponent<Image>()->color = {0, 0, 0, 1};
  ui.button = element(canvas, "PlayButton", {-300, 100}, {400, 120});
  ui.button->addComponent<Image>()->color = {0, 0.8f, 0, 1};
  ui.button->addComponent<Button>();
  ui.label = element(ui.button, "Label", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  Text* t = ui.label->addComponent<Text>();
  t->text = "PLAY";
  t->fontSize = 64;
  t->color = {1, 1, 1, 1};
  t->alignment = TextAnchor::MiddleCenter;
  ui.bar = element(canvas, "HealthBar", {300, -150}, {500, 80});
  Image* bar = ui.bar->addComponent<Image>();
  bar->color = {1, 0, 0, 1};
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // Half of the 500 wide bar is drawn, from x = 1010 to 1260.
  bar->setFillAmount(0.5f);
  return ui;
}

}  // namespace orca::testing
