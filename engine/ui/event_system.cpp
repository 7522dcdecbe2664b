/*
 * Turns the frame's pointer samples into enter, exit, press, drag, click, drop and scroll events
 * on UI objects, and hands typed text to the focused input field. afterUpdate() drives it all: it
 * reads the samples, lays out the UI, runs process() for each pointer when a test is due, retires
 * pointers that vanished, then starts the Gui pass and sends typing. layers_ has to be gathered
 * before process(), which hit-tests against it. What must last between frames, such as the press
 * target, the drag target and the hovered chain, is kept per pointer id in pointers_. The newest
 * EventSystem is the current one and hands back to its predecessor when destroyed.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_dispatch.hpp"

namespace orca {

using namespace ui_detail;

namespace {
EventSystem* g_current = nullptr;

// An object counts as being under itself; a null object is under nothing.
bool isUnder(const GameObject* o, const GameObject& ancestor) {
  for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

std::vector<RaycastResult> raycastLayers(const std::vector<UiLayer>& layers, vec2 screen) {
  std::vector<RaycastResult> out;
  // Both loops run backwards, from the last layer and the last drawn element, so the first result
  // is the top-most one, which hit() and hitIn() rely on.
  for (auto l = layers.rbegin(); l != layers.rend(); ++l)
    for (size_t i = l->elements.size(); i-- > 0;) {
      const UiElement& e = l->elements[i];
      if (!e.graphic->raycastTarget || !e.blocksRaycasts) continue;
      if (e.ctx.clipping && !e.ctx.clip.contains(screen)) continue;
      if (!e.graphic->hitTest(screen, e.ctx)) continue;
      out.push_back({e.graphic, &e.graphic->gameObject(), l->order, static_cast<int>(i)});
    }
  return out;
}

}  // namespace

EventSystem::EventSystem() : previous_(g_current) { g_current = this; }
EventSystem::~EventSystem() {
  if (g_current == this) g_current = previous_;
}
EventSystem* EventSystem::current() { return g_current; }

// ---- hit testing ----------------------------------------------------------------------

void EventSystem::layoutAll() {
  const Screen& s = Engine::get().screen;
  collectUi(s.width, s.height);
}

std::vector<RaycastResult> EventSystem::raycastAll(vec2 screen) const {
  const Screen& s = Engine::get().screen;
  // Gathers the elements anew, so the answer fits the present layout even between frames; hitIn()
  // instead reuses layers that were already gathered.
  return raycastLayers(collectUi(s.width, s.height), screen);
}

GameObject* EventSystem::hit(vec2 screen) const {
  auto hits = raycastAll(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

GameObject* EventSystem::hitIn(const std::vector<UiLayer>& layers, vec2 screen) const {
  auto hits = raycastLayers(layers, screen);
  return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.event.pointerEnter.get() != nullptr;
}

void EventSystem::setSelected(GameObject* o) { selected_ = o; }

// ---- the frame ------------------------------------------------------------------------

void EventSystem::afterUpdate() {
  const Screen& screen = Engine::get().screen;
  // Indexed, with the size read again at each step, so a change to the list while a tint is
  // applied cannot invalidate an iterator.
  for (size_t i = 0; i < Selectable::all().size(); ++i) Selectable::all()[i]->applyTint();
  samples_.clear();
  if (input_) input_->pointers(samples_);
  // The UI is laid out every frame; a pointer that has not moved, pressed or scrolled is tested
  // again every few frames only (for the UI moving under it): gathering every element for the
  // test is most of this system's frame.
  const bool test = pointersChanged() || (++frame_ % kStillPointerFrames == 0 && !samples_.empty());
  // frame_ advances only in frames where pointersChanged() was false, because the || stops early.
  // The count is not reset by movement: if it stands at 10 when a pointer moves and stops, the
  // second still frame after that makes 12 and is tested.
  if (test)
    collectUi(screen.width, screen.height, layers_);
  else
    layoutUi();
  // Marks every pointer as gone until a sample claims it; those still unclaimed are retired below.
  for (auto& [id, p] : pointers_) p.seen = false;
  for (const PointerSample& s : samples_)
    if (test)
      process(s);
    else
      pointers_[s.id].seen = true;
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    Pointer& p = it->second;
    if (p.seen) {
      ++it;
      continue;
    }
    // A pointer that vanished while held is released at its last known place first, so the pressed
    // object gets its up event, and only then leaves what it hovered.
    if (p.pressed) p.pressed = false, release(p);
    hover(p, nullptr);
    it = pointers_.erase(it);
  }
  auto mouse = std::find_if(samples_.begin(), samples_.end(), [](const PointerSample& s) { return s.id == -1; });
  PointerSample gui = mouse != samples_.end() ? *mouse : samples_.empty() ? PointerSample{} : samples_.front();
  Gui::beginPass(screen.width, screen.height, gui.position, gui.pressed);
  // Comes after the pointers, so a press that moved the focus in this frame already decides which
  // field gets the text.
  dispatchTyping();
}

bool EventSystem::pointersChanged() const {
  // A different count means a pointer came or went. With equal counts, finding each sample's id
  // below is enough to show that the sets match.
  if (samples_.size() != pointers_.size()) return true;
  if (samples_.empty()) return false;
  for (const PointerSample& s : samples_) {
    auto it = pointers_.find(s.id);
    if (it == pointers_.end() || s.pressed || it->second.pressed || s.scroll != vec2(0) ||
        s.position != it->second.event.position)
      return true;
  }
  return false;
}

void EventSystem::process(const PointerSample& s) {
  // Must be read before operator[] creates the entry. A touch that first appears at (300, 200)
  // then gets a delta of 0 rather than a jump from the origin.
  bool known = pointers_.count(s.id) != 0;
  Pointer& p = pointers_[s.id];
  p.seen = true;
  PointerEvent& e = p.event;
  e.pointerId = s.id;
  e.delta = known ? s.position - e.position : vec2(0);
  e.position = s.position;
  e.scrollDelta = s.scroll;
  GameObject* over = hitIn(layers_, s.position);
  e.pointerEnter = over;
  hover(p, over);
  // The order is press, move, release. press() zeroes the delta, so no drag starts in that same
  // frame, while a release still delivers the last movement first.
  if (s.pressed && !p.pressed) p.pressed = true, press(p);
  if (p.pressed) move(p);
  if (!s.pressed && p.pressed) p.pressed = false, release(p);
  if (s.scroll != vec2(0) && over)
    sendUp<ScrollHandler>(over, "onScroll", true, [&](ScrollHandler& h) { h.onScroll(e); });
}

// Compares the object under the pointer and its parents with the chain of the last test. Going
// from one button to another in the same panel sends exit to the first and enter to the second;
// the panel hears nothing. Exits run from the innermost object outwards, enters from the outermost
// inwards.
void EventSystem::hover(Pointer& p, GameObject* over) {
  std::vector<GameObject*> chain;
  for (GameObject* o = over; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    chain.push_back(o);
  std::vector<GameObject*> old;
  for (auto& r : p.hovered)
    if (GameObject* o = r.get()) old.push_back(o);
  for (GameObject* o : old)
    if (std::find(chain.begin(), chain.end(), o) == chain.end())
      send<PointerExitHandler>(o, "onPointerExit", false, [&](PointerExitHandler& h) { h.onPointerExit(p.event); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (std::find(old.begin(), old.end(), *it) == old.end())
      send<PointerEnterHandler>(*it, "onPointerEnter", false,
                                [&](PointerEnterHandler& h) { h.onPointerEnter(p.event); });
  p.hovered.assign(chain.begin(), chain.end());
}

void EventSystem::press(Pointer& p) {
  PointerEvent& e = p.event;
  GameObject* over = e.pointerEnter.get();
  e.pressPosition = e.position;
  e.eligibleForClick = true;
  e.dragging = false;
  e.delta = vec2(0);
  // Done before the down event, so a field pressed next can take the focus without losing it again
  // here.
  if (InputField* f = focusedInputField(); f && !isUnder(over, f->gameObject())) f->deactivateInputField();
  GameObject* target =
      sendUp<PointerDownHandler>(over, "onPointerDown", true, [&](PointerDownHandler& h) { h.onPointerDown(e); });
  // An object that handles clicks but not presses still becomes the press target, otherwise
  // release() would never click it.
  if (!target) target = handlerFor<PointerClickHandler>(over);
  e.pointerPress = target;
  e.rawPointerPress = over;
  e.clickCount = 1;
  setSelected(target);
  GameObject* drag = handlerFor<DragHandler>(over);
  GameObject* begin = handlerFor<BeginDragHandler>(over);
  e.pointerDrag = drag ? drag : begin;
}

void EventSystem::move(Pointer& p) {
  PointerEvent& e = p.event;
  GameObject* drag = e.pointerDrag.get();
  if (!drag || e.delta == vec2(0)) return;
  if (!e.dragging) {
    // Measured from the press, not from the last frame. With a threshold of 10 and a press at
    // (100, 100), (106, 107) is about 9.2 away and too near; (106, 108) is exactly 10 and begins
    // the drag.
    if (glm::length(e.position - e.pressPosition) < dragThreshold) return;
    send<BeginDragHandler>(drag, "onBeginDrag", true, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
    e.dragging = true;
    // A drag taken by another object than the press ends the press: no click follows.
    if (GameObject* pressed = e.pointerPress.get(); pressed != drag) {
      send<PointerUpHandler>(pressed, "onPointerUp", false, [&](PointerUpHandler& h) { h.onPointerUp(e); });
      e.eligibleForClick = false;
      e.pointerPress = nullptr;
    }
  }
  send<DragHandler>(drag, "onDrag", true, [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::release(Pointer& p) {
  PointerEvent& e = p.event;
  GameObject* over = e.pointerEnter.get();
  GameObject* pressed = e.pointerPress.get();
  send<PointerUpHandler>(pressed, "onPointerUp", false, [&](PointerUpHandler& h) { h.onPointerUp(e); });
  // Looked up from what is under the pointer now, so pressing a button's label and releasing on
  // its icon still clicks the button.
  GameObject* clickTarget = handlerFor<PointerClickHandler>(over);
  if (pressed && pressed == clickTarget && e.eligibleForClick)
    send<PointerClickHandler>(clickTarget, "onPointerClick", true, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  else if (e.dragging && e.pointerDrag.get())
    sendUp<DropHandler>(over, "onDrop", true, [&](DropHandler& h) { h.onDrop(e); });
  // End drag follows the drop, so the dragged object can tell by then whether a target took it.
  if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
    send<EndDragHandler>(drag, "onEndDrag", false, [&](EndDragHandler& h) { h.onEndDrag(e); });
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
  e.dragging = false;
  e.eligibleForClick = false;
}

void EventSystem::dispatchTyping() {
  std::string typed = input_ ? input_->typed() : std::string();
  if (typed.empty()) return;
  if (InputField* f = focusedInputField())
    Engine::get().call(f, "typing", [&] { f->processTyping(typed); });
}

void EventSystem::sceneActivated(Scene&) {
  // Dropped without exit events; the next tested frame sends enter to everything under the pointer
  // again.
  for (auto& [id, p] : pointers_) p.hovered.clear();
}

// ---- for tools ------------------------------------------------------------------------

std::optional<Rect> uiScreenRect(GameObject& o) {
  RectTransform* rt = RectTransform::of(o);
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return std::nullopt;
  auto corners = rt->worldCorners();
  if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) {
    mat4 m(1);
    if (!worldToScreenMatrix(m)) return std::nullopt;
    for (vec3& c : corners) {
      vec4 h = m * vec4(c, 1);
      // A corner level with or behind the camera has no usable screen position, so a single one is
      // enough to give no rectangle.
      if (h.w <= 1e-6f) return std::nullopt;
      c = vec3(vec2(h) / h.w, 0);
    }
  }
  // The box around all four corners: a rotated object gets a rectangle larger than itself.
  vec2 lo(corners[0]), hi(corners[0]);
  for (auto& c : corners) lo = glm::min(lo, vec2(c)), hi = glm::max(hi, vec2(c));
  return rectMinMax(lo, hi);
}

}  // namespace orca
