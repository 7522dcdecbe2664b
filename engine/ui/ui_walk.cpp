#include "engine/ui/ui_walk.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_parts.hpp"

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
    const Screen& sc = Engine::get().screen;
    Transform* parent = c.gameObject().transform().parent();
    visit(c.gameObject(), s, layer, true, {0, 0, static_cast<float>(sc.width), static_cast<float>(sc.height)},
          parent ? parent->localToWorld() : mat4(1));
  }

 private:
  int newLayer(Canvas& c) {
    layers.push_back({c.effectiveSortingOrder(), &c, {}});
    return static_cast<int>(layers.size()) - 1;
  }

  // Visits `o` inside its parent's rectangle and world matrix, then its children.
  void visit(GameObject& o, WalkState s, int layer, bool isRoot, const Rect& parentRect, const mat4& parentWorld) {
    if (!o.activeInHierarchy()) return;
    UiParts parts;
    uiPartsOf(o, parts);
    if (!isRoot) {
      if (Canvas* c = parts.canvas) {
        if (!c->enabled()) return;
        if (c->overrideSorting) layer = newLayer(*c);
      }
    }
    RectTransform* rt = parts.rect;
    Rect own{};
    if (rt) {
      rt->sync(parentRect);
      own = rt->rectIn(parentRect);
    }
    applyGroups(parts.groups, s);
    mat4 world = parentWorld * o.transform().localMatrix();
    mat4 m = s.toScreen * world;
    if (RectMask2D* mask = parts.mask; rt && mask && mask->enabled()) {
      s.clip = rectIntersect(s.clip, screenBounds(m, own));
      s.clipping = true;
    }
    for (Graphic* g : parts.graphics) {
      if (!g->isActiveAndEnabled()) continue;
      UiElement e;
      e.graphic = g;
      e.ctx.rect = own;
      e.ctx.toScreen = m;
      e.ctx.scaleFactor = s.scale;
      e.ctx.alpha = s.alpha;
      e.ctx.clip = s.clip;
      e.ctx.clipping = s.clipping;
      e.blocksRaycasts = s.blocks;
      layers[static_cast<size_t>(layer)].elements.push_back(e);
    }
    for (Transform* child : o.transform().children()) visit(child->gameObject(), s, layer, false, own, world);
  }

  static Rect screenBounds(const mat4& m, const Rect& r) {
    vec2 lo(1e30f), hi(-1e30f);
    for (vec2 p : {r.min(), vec2(r.x, r.yMax()), r.max(), vec2(r.xMax(), r.y)}) {
      vec4 h = m * vec4(p, 0, 1);
      vec2 q = h.w > 1e-6f ? vec2(h) / h.w : vec2(0);
      lo = glm::min(lo, q), hi = glm::max(hi, q);
    }
    return rectMinMax(lo, hi);
  }

  static void applyGroups(const std::vector<CanvasGroup*>& groups, WalkState& s) {
    for (CanvasGroup* g : groups) {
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
