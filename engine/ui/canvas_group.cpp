/*
 * Answers what the canvas groups over an object add up to. The three queries share one upward
 * walk, forGroups, and differ only in the callback that combines the groups or ends the walk
 * early.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

CanvasGroup::CanvasGroup() { markUiPart(*this, UiRole::Group); }

namespace {

// Visits the enabled groups over `o`, nearest first, until one ignores its parents' groups
// or `fn` returns false.
template <class Fn>
void forGroups(const GameObject& o, Fn fn) {
  // The walk starts at `o` itself, so a group on the object counts too.
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto& c : t->gameObject().components()) {
      if (!isUiPart(*c, UiRole::Group) || !c->enabled()) continue;
      auto& g = static_cast<CanvasGroup&>(*c);
      if (!fn(g)) return;
      // A group that ignores its parents still counts itself, and so do the others on its object;
      // only the objects above are skipped.
      stop = stop || g.ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::groupAlpha(const GameObject& o) {
  float a = 1.0f;
  forGroups(o, [&](CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::groupAllowsInteraction(const GameObject& o) {
  bool ok = true;
  // The assignment is also the callback's result, so the first non-interactable group ends the
  // walk with `ok` false.
  forGroups(o, [&](CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::groupBlocksRaycasts(const GameObject& o) {
  bool ok = true;
  forGroups(o, [&](CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

void describe_CanvasGroup() {
  describe<CanvasGroup>("CanvasGroup")
      .field<&CanvasGroup::alpha>("alpha")
      .field<&CanvasGroup::interactable>("interactable")
      .field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
      .field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

}  // namespace orca
