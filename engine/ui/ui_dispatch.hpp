// Sending pointer events to components (internal to the UI). A component takes an event when
// it is active and enabled and, for a control, interactable where the event asks for it.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/selectable.hpp"

namespace orca::ui_detail {

template <class H>
std::vector<std::pair<Component*, H*>> handlersOn(const GameObject& o) {
  std::vector<std::pair<Component*, H*>> out;
  for (auto& c : o.components())
    if (c->isActiveAndEnabled())
      if (H* h = dynamic_cast<H*>(c.get())) out.push_back({c.get(), h});
  return out;
}

// The nearest object from `o` up that has a component taking H, or null.
template <class H>
GameObject* handlerFor(GameObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (!handlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// Calls `fn` on every component of `o` taking H; controls that are not interactable are left
// out when `needInteractable`. True when `o` had any taker.
template <class H, class Fn>
bool send(GameObject* o, const char* what, bool needInteractable, Fn fn) {
  if (!o) return false;
  auto takers = handlersOn<H>(*o);
  for (auto& [c, h] : takers) {
    if (needInteractable)
      if (auto* s = dynamic_cast<Selectable*>(c); s && !s->isInteractable()) continue;
    Engine::get().call(c, what, [&, h = h] { fn(*h); });
  }
  return !takers.empty();
}

// Sends to the nearest object from `o` up that takes H; returns it.
template <class H, class Fn>
GameObject* sendUp(GameObject* o, const char* what, bool needInteractable, Fn fn) {
  GameObject* target = handlerFor<H>(o);
  send<H>(target, what, needInteractable, fn);
  return target;
}

}  // namespace orca::ui_detail
