/*
 * Keeps a selected index into a list of options, mirrors it in a caption and builds a pop-up list
 * on demand. Both setters go through set(), which clamps the index, redraws the caption and then
 * tells the listeners if asked to. A left click leads to show(), which copies the template or
 * builds a plain list, fills it with one toggle per option and puts a click-catching blocker
 * beneath it. Picking an entry or clicking the blocker ends in hide(), which destroys both. list_
 * doubles as the open state, so each opening reads the options afresh.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/toggle.hpp"

namespace orca {
namespace {

constexpr int kListOrder = 30000;  // the open list draws over every canvas

RectTransform* addRect(GameObject& o, vec2 anchorMin, vec2 anchorMax, vec2 pivot, vec2 position, vec2 size) {
  auto* r = o.addComponent<RectTransform>();
  r->anchorMin = anchorMin, r->anchorMax = anchorMax, r->pivot = pivot;
  r->anchoredPosition = position, r->sizeDelta = size;
  return r;
}

void drawOnTop(GameObject& o, int order) {
  auto* c = o.addComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = order;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

void Dropdown::awake() {
  Selectable::awake();
  onValueChanged.setOwner(this, "onValueChanged");
}

void Dropdown::start() {
  if (RectTransform* t = templateRect.get()) t->gameObject().setActive(false);
  refreshShownValue();
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // The blocker hangs under the root canvas, not under this object, so without this it would
  // outlive a disabled dropdown and go on catching clicks.
  hide();
}

// ---- options and value ----------------------------------------------------------------

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::set(int v, bool notify) {
  // The inner max keeps the upper bound at 0 when there are no options, as std::clamp needs low <=
  // high. With 3 options, 7 becomes 2 and -1 becomes 0.
  v = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
  // An unchanged index still redraws the caption, as the option's text may have been edited, but
  // calls no listener.
  if (v == value_) {
    refreshShownValue();
    return;
  }
  // Stored before the listeners run, so one that reads value() gets the new index.
  value_ = v;
  refreshShownValue();
  if (notify) onValueChanged.invoke(value_);
}

void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  // options is public and can shrink without set() being called, so the index is checked again
  // here; out of range blanks the caption.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = o ? o->text : "";
  if (Image* i = captionImage.get()) {
    i->sprite = o ? o->image : nullptr;
    i->setEnabled(i->sprite != nullptr);
  }
}

// ---- the list -------------------------------------------------------------------------

bool Dropdown::isExpanded() const { return list_.get() != nullptr; }

void Dropdown::onPointerClick(PointerEvent& e) {
  if (e.button != PointerButton::Left || !isInteractable()) return;
  show();
}

void Dropdown::show() {
  if (isExpanded() || !isActiveAndEnabled()) return;
  GameObject* list = templateRect ? buildList() : buildPlainList();
  if (!list) return;
  list_ = list;
  buildBlocker();
}

void Dropdown::hide() {
  // Each reference is checked on its own, since a list can be open without a blocker. Clearing
  // both lets the next show() build again.
  if (GameObject* l = list_.get()) Engine::get().destroy(l);
  if (GameObject* b = blocker_.get()) Engine::get().destroy(b);
  list_ = nullptr;
  blocker_ = nullptr;
}

GameObject* Dropdown::buildList() {
  GameObject& tmpl = templateRect->gameObject();
  GameObject* list = Engine::get().instantiate(tmpl, &transform());
  list->name = "Dropdown List";
  std::vector<Toggle*> toggles = list->getComponentsInChildren<Toggle>(true);
  // Without a toggle the copy is thrown away and show() adds no blocker. fillList() relies on this
  // check, as it uses the entry's toggle without testing it.
  if (toggles.empty()) {
    log("Dropdown on '" + gameObject().path() + "': its template has no Toggle for the entries");
    Engine::get().destroy(list);
    return nullptr;
  }
  list->setActive(true);
  drawOnTop(*list, kListOrder);
  fillList(*list, toggles.front()->gameObject());
  return list;
}

GameObject* Dropdown::buildPlainList() {
  float h = std::max(20.0f, RectTransform::of(gameObject()) ? RectTransform::of(gameObject())->rect().height : 30.0f);
  // An empty dropdown still gets one row of height; 4 options at a height of 32 give a list 128
  // high.
  float n = static_cast<float>(std::max<size_t>(1, options.size()));
  GameObject* list = Engine::get().createObject("Dropdown List", &transform());
  addRect(*list, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, n * h});
  list->addComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
  drawOnTop(*list, kListOrder);
  GameObject* item = Engine::get().createObject("Item", &list->transform());
  addRect(*item, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, h});
  item->addComponent<Image>();
  item->addComponent<Toggle>();
  GameObject* label = Engine::get().createObject("Item Label", &item->transform());
  addRect(*label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
  Text* text = label->addComponent<Text>();
  text->alignment = TextAnchor::MiddleLeft;
  if (Text* caption = captionText.get()) text->fontSize = caption->fontSize, text->font = caption->font;
  fillList(*list, *item);
  return list;
}

void Dropdown::fillList(GameObject& list, GameObject& item) {
  RectTransform* proto = RectTransform::of(item);
  float h = proto ? proto->rect().height : 30.0f;
  Transform* parent = item.transform().parent();
  Ref<Dropdown> self(this);
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* entry = Engine::get().instantiate(item, parent);
    entry->name = "Item " + std::to_string(i) + ": " + options[i].text;
    if (RectTransform* r = RectTransform::of(*entry); r && proto)
      r->anchoredPosition = proto->anchoredPosition - vec2(0, h * static_cast<float>(i));
    if (Text* t = entry->getComponentInChildren<Text>(true)) t->text = options[i].text;
    Toggle* toggle = entry->getComponent<Toggle>();
    if (!toggle) toggle = entry->getComponentInChildren<Toggle>(true);
    toggle->setGroup(nullptr);
    // The current entry is checked silently and before the listener is added, so filling the list
    // selects nothing and closes nothing.
    toggle->setIsOnWithoutNotify(static_cast<int>(i) == value_);
    int index = static_cast<int>(i);
    // The new toggle state is ignored: clicking the entry that is already checked turns it off,
    // yet still counts as picking it and closes the list.
    toggle->onValueChanged.addListener([self, index](bool) {
      if (Dropdown* d = self.get()) {
        d->setValue(index);
        d->hide();
      }
    });
  }
  // The entries' parent grows to hold them all (the list itself keeps its authored size).
  if (RectTransform* content = parent ? RectTransform::of(parent->gameObject()) : nullptr;
      content && &content->gameObject() != &list)
    content->setSizeWithCurrentAnchors(1, h * static_cast<float>(options.size()));
  // The prototype is hidden only after it has been copied, so that the copies do not start out
  // inactive.
  item.setActive(false);
}

void Dropdown::buildBlocker() {
  RectTransform* rt = RectTransform::of(gameObject());
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  Canvas* root = canvas->rootCanvas();
  GameObject* b = Engine::get().createObject("Blocker", &root->transform());
  addRect(*b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  b->addComponent<Image>()->color = {0, 0, 0, 0};
  // One below the list's order: the blocker covers other canvases, while the entries stay
  // clickable above it.
  drawOnTop(*b, kListOrder - 1);
  Ref<Dropdown> self(this);
  b->addComponent<Button>()->onClick.addListener([self] {
    if (Dropdown* d = self.get()) d->hide();
  });
  blocker_ = b;
}

// ---- description ----------------------------------------------------------------------

void describe_Dropdown() {
  describeRecord<OptionData>("OptionData").field<&OptionData::text>("text").field<&OptionData::image>("image");
  describe<Dropdown>("Dropdown")
      .base<Selectable>()
      .field<&Dropdown::templateRect>("template")
      .field<&Dropdown::captionText>("captionText")
      .field<&Dropdown::captionImage>("captionImage")
      .field<&Dropdown::itemText>("itemText")
      .field<&Dropdown::options>("options")
      .field<&Dropdown::value_>("value")
      .field<&Dropdown::onValueChanged>("onValueChanged")
      .op("Show", &Dropdown::show)
      .op("Hide", &Dropdown::hide);
}

}  // namespace orca
