#include "engine/ui/ui_parts.hpp"

#include <unordered_map>

#include "engine/core/game_object.hpp"

namespace orca {
namespace {
struct Entry {
  UiRole role;
  void* part;
};
std::unordered_map<const Component*, Entry>& table() {
  static std::unordered_map<const Component*, Entry> t;
  return t;
}
}  // namespace

void enterUiPart(const Component* c, UiRole role, void* part) { table()[c] = {role, part}; }
void leaveUiPart(const Component* c) { table().erase(c); }

void uiPartsOf(const GameObject& o, UiParts& out) {
  out.rect = nullptr, out.canvas = nullptr, out.mask = nullptr;  // keeping the lists' room
  out.groups.clear(), out.graphics.clear();
  const auto& t = table();
  for (auto& c : o.components()) {
    auto it = t.find(c.get());
    if (it == t.end()) continue;
    void* p = it->second.part;
    switch (it->second.role) {
      case UiRole::Rect: if (!out.rect) out.rect = static_cast<RectTransform*>(p); break;
      case UiRole::Canvas: if (!out.canvas) out.canvas = static_cast<Canvas*>(p); break;
      case UiRole::Mask: if (!out.mask) out.mask = static_cast<RectMask2D*>(p); break;
      case UiRole::Group: out.groups.push_back(static_cast<CanvasGroup*>(p)); break;
      case UiRole::Graphic: out.graphics.push_back(static_cast<Graphic*>(p)); break;
    }
  }
}

template <UiRole R>
static void* first(const GameObject& o) {
  const auto& t = table();
  for (auto& c : o.components())
    if (auto it = t.find(c.get()); it != t.end() && it->second.role == R) return it->second.part;
  return nullptr;
}

RectTransform* uiRectOf(const GameObject& o) { return static_cast<RectTransform*>(first<UiRole::Rect>(o)); }
Canvas* uiCanvasOf(const GameObject& o) { return static_cast<Canvas*>(first<UiRole::Canvas>(o)); }

}  // namespace orca
