#include "engine/ui/ui_walk.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {
namespace {

std::function<bool(mat4&)>& worldToScreen() {
  static std::function<bool(mat4&)> f;
  return f;
}

struct WalkState {
  mat4 toScreen{1};
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
  bool clipping = false;
  float scale = 1;
};

class Walker {
 public:
  std::vector<UiLayer> layers;

  void root(Canvas& c) {
    WalkState s;
    if (c.renderMode == RenderMode::WorldSpace) {
      if (!worldToScreenMatrix(s.toScreen)) return;
    }
    s.scale = c.scaleFactor();
    int layer = newLayer(c);
    visit(c.gameObject(), s, layer, true);
  }

 private:
  int newLayer(Canvas& c) {
    layers.push_back({c.effectiveSortingOrder(), &c, {}});
    return static_cast<int>(layers.size()) - 1;
  }

  void visit(GameObject& o, WalkState s, int layer, bool isRoot) {
    if (!o.activeInHierarchy()) return;
    if (!isRoot) {
      if (Canvas* c = o.getComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c->overrideSorting) layer = newLayer(*c);
      }
    }
    RectTransform* rt = RectTransform::of(o);
    if (rt) rt->sync(parentRect(o));
    applyGroups(o, s);
    mat4 m = s.toScreen * o.transform().localToWorld();
    if (rt && o.getComponent<RectMask2D>() && o.getComponent<RectMask2D>()->enabled()) {
      Rect r = rt->screenRect();
      s.clip = rectIntersect(s.clip, r);
      s.clipping = true;
    }
    for (Graphic* g : o.getComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      UiElement e;
      e.graphic = g;
      e.ctx.toScreen = m;
      e.ctx.scaleFactor = s.scale;
      e.ctx.alpha = s.alpha;
      e.ctx.clip = s.clip;
      e.ctx.clipping = s.clipping;
      e.blocksRaycasts = s.blocks;
      layers[static_cast<size_t>(layer)].elements.push_back(e);
    }
    for (Transform* child : o.transform().children()) visit(child->gameObject(), s, layer, false);
  }

  static Rect parentRect(GameObject& o) {
    Transform* p = o.transform().parent();
    if (!p) {
      const Screen& sc = Engine::get().screen;
      return {0, 0, static_cast<float>(sc.width), static_cast<float>(sc.height)};
    }
    RectTransform* pr = RectTransform::of(p->gameObject());
    return pr ? pr->rect() : Rect{};
  }

  static void applyGroups(GameObject& o, WalkState& s) {
    for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (g->ignoreParentGroups) s.alpha = 1, s.blocks = true;
      s.alpha *= g->alpha;
      s.blocks = s.blocks && g->blocksRaycasts;
    }
  }
};

}  // namespace

void setWorldToScreen(std::function<bool(mat4&)> provider) { worldToScreen() = std::move(provider); }

bool worldToScreenMatrix(mat4& out) { return worldToScreen() && worldToScreen()(out); }

std::vector<UiLayer> collectUi(int, int) {
  Walker w;
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::all())
    if (c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) w.root(*c);
  std::stable_sort(w.layers.begin(), w.layers.end(),
                   [](const UiLayer& a, const UiLayer& b) { return a.order < b.order; });
  return std::move(w.layers);
}

}  // namespace orca
