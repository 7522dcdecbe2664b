#include "engine/services/screen_fader.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/describe.hpp"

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

void ScreenFader::onEnable() { enabledFaders().push_back(this); }

void ScreenFader::onDisable() { std::erase(enabledFaders(), this); }

const std::vector<ScreenFader*>& ScreenFader::enabled() { return enabledFaders(); }

void ScreenFader::lateUpdate() { advance(now()); }

void ScreenFader::fadeIn(float seconds) { enqueue(1.0f, seconds); }

void ScreenFader::fadeOut(float seconds) { enqueue(0.0f, seconds); }

void ScreenFader::clearQueue() {
  queue_.clear();
  running_ = false;
}

std::vector<ScreenFader::Square> ScreenFader::squares(int width, int height) const {
  std::vector<Square> out;
  if (width <= 0 || height <= 0 || amount <= 0) return out;
  const int cols = std::max(1, columns);
  const float cell = static_cast<float>(width) / static_cast<float>(cols);
  const int rows = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height) / cell)));
  const float s = std::clamp(sweep, 0.0f, 0.95f);
  const float span = static_cast<float>(std::max(1, cols + rows - 2));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      // Cells on whole pixels so that full squares meet without seams.
      const float x0 = std::floor(i * cell), x1 = std::floor((i + 1) * cell);
      const float y0 = std::floor(j * cell), y1 = std::floor((j + 1) * cell);
      const float phase = static_cast<float>(i + j) / span;
      const float grown = std::clamp((amount - s * phase) / (1.0f - s), 0.0f, 1.0f);
      if (grown <= 0) continue;
      const float w = (x1 - x0) * grown, h = (y1 - y0) * grown;
      out.push_back({{(x0 + x1 - w) * 0.5f, (y0 + y1 - h) * 0.5f}, {w, h}});
    }
  }
  return out;
}

ScreenFader* ScreenFader::find() { return engine().findObjectOfType<ScreenFader>(); }

void ScreenFader::enqueue(float target, float seconds) {
  if (queue_.empty()) {
    begunAt_ = now();
    running_ = false;
  }
  queue_.push_back({target, std::max(0.0f, seconds)});
}

// Runs the queue up to `t`; a request that ends begins the next one at its end, not at the
// frame, so that queued fades keep their lengths.
void ScreenFader::advance(double t) {
  while (!queue_.empty()) {
    const Request r = queue_.front();
    if (!running_) {
      running_ = true;
      from_ = amount;
    }
    const double elapsed = t - begunAt_;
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
      .field<&ScreenFader::fadeColor>("fadeColor")
      .field<&ScreenFader::columns>("columns")
      .field<&ScreenFader::sweep>("sweep")
      .field<&ScreenFader::realTime>("realTime")
      .field<&ScreenFader::amount>("amount")
      .op("fadeIn", &ScreenFader::fadeIn)
      .op("fadeOut", &ScreenFader::fadeOut)
      .op("clearQueue", &ScreenFader::clearQueue);
}

}  // namespace orca
