#include "engine/ui/ui_walk.hpp"

#include <algorithm>
#include <deque>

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
  bool onScreen = true;  // toScreen is the identity (a screen-space canvas)
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
  bool clipping = false;
  float scale = 1;
};

class Walker {
 public:
  // Fills `into`, keeping the room its layers already have.
  void begin(std::vector<UiLayer>& into) {
    layers_ = &into;
    used_ = 0;
    depth_ = 0;
  }
  void end() { layers_->resize(used_); }

  void root(Canvas& c) {
    WalkState s;
    if (c.renderMode == RenderMode::WorldSpace) {
      if (!worldToScreenMatrix(s.toScreen)) return;
      s.onScreen = false;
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
    if (used_ == layers_->size()) layers_->emplace_back();
    UiLayer& l = (*layers_)[used_];
    l.order = c.effectiveSortingOrder();
    l.canvas = &c;
    l.elements.clear();
    return static_cast<int>(used_++);
  }

  // Visits `o` inside its parent's rectangle and world matrix, then its children.
  void visit(GameObject& o, WalkState s, int layer, bool isRoot, const Rect& parentRect, const mat4& parentWorld) {
    if (!o.activeInHierarchy()) return;
    if (scratch_.size() <= depth_) scratch_.emplace_back();
    UiParts& parts = scratch_[depth_];  // kept per depth, so a frame's walk allocates little
    uiPartsOf(o, parts);
    if (!isRoot) {
      if (Canvas* c = parts.canvas) {
        if (!c->enabled()) return;
        if (c->overrideSorting) layer = newLayer(*c);
      }
    }
    RectTransform* rt = parts.rect;
    Rect own{};
    if (rt && isRoot) {
      rt->sync(parentRect);
      own = rt->rectIn(parentRect);
    } else if (rt) {  // below the root canvas: neither a root canvas itself nor a world one
      rt->syncInside(parentRect);
      own = rt->rectInside(parentRect);
    }
    applyGroups(parts.groups, s);
    mat4 world = parentWorld * o.transform().localMatrix();
    const mat4 m = s.onScreen ? world : s.toScreen * world;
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
      (*layers_)[static_cast<size_t>(layer)].elements.push_back(e);
    }
    ++depth_;
    for (Transform* child : o.transform().children()) visit(child->gameObject(), s, layer, false, own, world);
    --depth_;
  }

  std::vector<UiLayer>* layers_ = nullptr;
  size_t used_ = 0;
  std::deque<UiParts> scratch_;  // a deque keeps the outer levels' parts in place
  size_t depth_ = 0;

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

namespace {

const std::vector<Canvas*>& rootCanvases() {
  static std::vector<Canvas*> roots;  // kept, so that a frame's walk allocates nothing
  roots.clear();
  for (Canvas* c : Canvas::all())
    if (c->isRootCanvas()) roots.push_back(c);
  return roots;
}

// The layout alone: each element's rectangle inside its parent's and its Transform, in the same
// order and with the same skips as the full walk.
void layOutBelow(GameObject& o, const Rect& parentRect) {
  for (Transform* child : o.transform().children()) {
    GameObject& g = child->gameObject();
    if (!g.activeInHierarchy()) continue;
    if (Canvas* c = uiCanvasOf(g); c && !c->enabled()) continue;
    Rect own{};
    if (RectTransform* rt = uiRectOf(g)) {
      rt->syncInside(parentRect);
      own = rt->rectInside(parentRect);
    }
    layOutBelow(g, own);
  }
}

void layOut(Canvas& c) {
  GameObject& o = c.gameObject();
  mat4 unused;
  if (!o.activeInHierarchy() || (c.renderMode == RenderMode::WorldSpace && !worldToScreenMatrix(unused))) return;
  const Screen& sc = Engine::get().screen;
  const Rect screen{0, 0, static_cast<float>(sc.width), static_cast<float>(sc.height)};
  Rect own{};
  if (RectTransform* rt = uiRectOf(o)) {
    rt->sync(screen);
    own = rt->rectIn(screen);
  }
  layOutBelow(o, own);
}

}  // namespace

void layoutUi() {
  for (Canvas* c : rootCanvases()) layOut(*c);
}

void collectUi(int, int, std::vector<UiLayer>& into) {
  static Walker walker;  // kept from walk to walk, like its lists
  walker.begin(into);
  for (Canvas* c : rootCanvases()) walker.root(*c);
  walker.end();
  // Lowest order first, equal orders as found (a stable insertion sort: a few layers, and no
  // buffer to allocate).
  for (auto it = into.begin(); it != into.end(); ++it) {
    auto at = std::upper_bound(into.begin(), it, *it, [](const UiLayer& a, const UiLayer& b) { return a.order < b.order; });
    std::rotate(at, it, it + 1);
  }
}

std::vector<UiLayer> collectUi(int screenWidth, int screenHeight) {
  std::vector<UiLayer> layers;
  collectUi(screenWidth, screenHeight, layers);
  return layers;
}

}  // namespace orca
