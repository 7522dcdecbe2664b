/*
 * Keeps a queue of fade requests and moves `amount` towards the front one's target each late
 * update, then draws that amount as a grid of squares. `enqueue` and `advance` share the start
 * time `begunAt_`, and both read it from the clock that `realTime` picks, so choose the clock
 * before queuing a fade. A list of enabled faders is kept by the enable and disable hooks.
 */
#include "engine/services/screen_fader.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/describe.hpp"
#include "engine/services/ui_build.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {
namespace {
constexpr double kEpsilon = 1e-6;  // summed frame deltas may fall a hair short of a fade's end
}

namespace {
std::vector<ScreenFader*>& enabledFaders() {
  static std::vector<ScreenFader*> v;
  return v;
}
}  // namespace

ScreenFader::ScreenFader() {
  color = {0, 0, 0, 1};
  raycastTarget = false;  // a fade never takes the pointer from what is under it
}

void ScreenFader::onEnable() { enabledFaders().push_back(this); }

// Must mirror `onEnable`: the list holds raw pointers.
void ScreenFader::onDisable() { std::erase(enabledFaders(), this); }

const std::vector<ScreenFader*>& ScreenFader::enabled() { return enabledFaders(); }

void ScreenFader::lateUpdate() { advance(now()); }

void ScreenFader::fadeIn(float seconds) { enqueue(1.0f, seconds); }

void ScreenFader::fadeOut(float seconds) { enqueue(0.0f, seconds); }

// Leaves `amount` as it is, so the next request fades from there. `busy` turns false at once,
// which also lets go anyone waiting on it.
void ScreenFader::clearQueue() {
  queue_.clear();
  running_ = false;
}

// Each square's growth lags by its diagonal distance from the top-left. For 1600 by 900 with 16
// columns, cells are 100 wide, there are 9 rows and `span` is 23. At amount 0.5 and sweep 0.6 the
// first square is full (0.5 / 0.4, clamped to 1), while the last, at phase 1, gets a negative
// value and is left out. At amount 1 all are full.
std::vector<ScreenFader::Square> ScreenFader::squares(float width, float height) const {
  std::vector<Square> out;
  if (width <= 0 || height <= 0 || amount <= 0) return out;
  const int cols = std::max(1, columns);
  const float cell = width / static_cast<float>(cols);
  // The small allowance keeps a rounding error, such as 9.00005, from adding a tenth row.
  const int rows = std::max(1, static_cast<int>(std::ceil(height / cell - 1e-4f)));
  // Capped below 1 because the growth is divided by `1 - s`.
  const float s = std::clamp(sweep, 0.0f, 0.95f);
  // At least 1, so a grid of one square does not divide by zero.
  const float span = static_cast<float>(std::max(1, cols + rows - 2));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      // Neighbours compute their shared edge the same way, so full squares meet without seams.
      const float x0 = i * cell, x1 = (i + 1) * cell;
      // The last row is cut off at the area's height.
      const float y0 = j * cell, y1 = std::min((j + 1) * cell, height);
      const float phase = static_cast<float>(i + j) / span;
      const float grown = std::clamp((amount - s * phase) / (1.0f - s), 0.0f, 1.0f);
      if (grown <= 0) continue;
      const float w = (x1 - x0) * grown, h = (y1 - y0) * grown;
      out.push_back({{(x0 + x1 - w) * 0.5f, (y0 + y1 - h) * 0.5f}, {w, h}});
    }
  }
  return out;
}

void ScreenFader::populate(DrawList& out, const DrawContext& ctx) {
  const Rect r = rectTransform().rect();
  const Color c = drawColor(ctx.alpha);
  // Squares count down from the top while the rectangle's y runs up, so the lower edge is the top
  // minus the offset and the height.
  for (const Square& s : squares(r.width, r.height))
    addRectQuad(out, ctx, {r.x + s.min.x, r.yMax() - s.min.y - s.size.y, s.size.x, s.size.y}, {0, 0, 1, 1}, c,
                nullptr, nullptr, &gameObject());
}

ScreenFader* ScreenFader::create(Transform* parent, int sortingOrder) {
  GameObject* root = engine().createObject("ScreenFader", parent);
  Canvas* canvas = root->addComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overrideSorting = true;
  GameObject* cover = ui::stretched(root, "Cover");
  return cover->addComponent<ScreenFader>();
}

// The numbers repeat the defaults of `create` and of the fields; change them together.
const char* ScreenFader::templateText() {
  return R"(name: ScreenFader
components: [{class: Canvas, sortingOrder: 1000, overrideSorting: true}]
children:
  - name: Cover
    components:
      - {class: RectTransform, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      - {class: ScreenFader, columns: 16, sweep: 0.6, amount: 1}
)";
}

ScreenFader* ScreenFader::find() { return engine().findObjectOfType<ScreenFader>(); }

void ScreenFader::enqueue(float target, float seconds) {
  // Only a request that finds the queue empty starts now; others get their start from `advance`.
  if (queue_.empty()) {
    begunAt_ = now();
    running_ = false;
  }
  queue_.push_back({target, std::max(0.0f, seconds)});
}

// Runs the queue up to `t`; a request that ends begins the next one at its end, not at the
// frame, so that queued fades keep their lengths.
void ScreenFader::advance(double t) {
  // With one-second fades in and out queued at 10, a frame at 11.25 finishes the first, moves
  // `begunAt_` to 11 and leaves the second at amount 0.75.
  while (!queue_.empty()) {
    const Request r = queue_.front();
    if (!running_) {
      running_ = true;
      from_ = amount;
    }
    const double elapsed = t - begunAt_;
    // A zero-length request fails this test and jumps to its target, so the division below never
    // sees zero seconds.
    if (elapsed + kEpsilon < r.seconds) {
      amount = from_ + (r.target - from_) * static_cast<float>(elapsed / r.seconds);
      return;
    }
    amount = r.target;
    begunAt_ += r.seconds;
    queue_.pop_front();
    running_ = false;
  }
}

double ScreenFader::now() const {
  const Time& t = engine().time;
  return realTime ? t.realtimeSinceStartup : t.time;
}

void describe_ScreenFader() {
  describe<ScreenFader>("ScreenFader")
      .base<Graphic>()
      .field<&ScreenFader::columns>("columns")
      .field<&ScreenFader::sweep>("sweep")
      .field<&ScreenFader::realTime>("realTime")
      .field<&ScreenFader::amount>("amount")
      .op("fadeIn", &ScreenFader::fadeIn)
      .op("fadeOut", &ScreenFader::fadeOut)
      .op("clearQueue", &ScreenFader::clearQueue);
}

}  // namespace orca
