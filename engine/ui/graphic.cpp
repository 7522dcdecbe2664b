/*
 * Works out the colour and alpha a canvas element is drawn with, and decides whether a screen
 * point hits it. A fade is stored as two end values, a start time and a duration and is not
 * advanced frame by frame: crossFadeAlpha records it, and renderAlpha derives the present value
 * from the clock whenever drawColor asks. hitTest projects the rectangle's corners to the screen,
 * so rotated rectangles work too.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

Graphic::Graphic() { markUiPart(*this, UiRole::Graphic); }

// ---- lifecycle ------------------------------------------------------------------------

void Graphic::awake() {
  if (!RectTransform::of(gameObject())) gameObject().addComponent<RectTransform>();
}

// ---- render alpha ---------------------------------------------------------------------

double Graphic::now(bool realtime) const {
  if (!Engine::exists()) return 0.0;
  const Time& t = Engine::get().time;
  return realtime ? t.realtimeSinceStartup : t.time;
}

float Graphic::renderAlpha() const {
  // A zero duration marks a fixed alpha, as setAlpha stores it; returning here also avoids
  // dividing by zero.
  if (fade_.duration <= 0) return fade_.to;
  float k = static_cast<float>((now(fade_.realtime) - fade_.start) / fade_.duration);
  k = std::clamp(k, 0.0f, 1.0f);
  return fade_.from + (fade_.to - fade_.from) * k;
}

void Graphic::setAlpha(float alpha) { fade_ = Fade{alpha, alpha, 0, 0, false}; }

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Read before fade_ is replaced, so a fade that interrupts another carries on from the alpha on
  // show: 0.5 s into a 2 s fade from 1 to 0, the new one starts at 0.75.
  float from = renderAlpha();
  if (duration <= 0) {
    setAlpha(alpha);
    return;
  }
  fade_ = Fade{from, alpha, now(ignoreTimeScale), duration, ignoreTimeScale};
}

Color Graphic::drawColor(float groupAlpha) const {
  Color c = tinted(color, tint_);
  c.a *= renderAlpha() * groupAlpha;
  return c;
}

// ---- placement ------------------------------------------------------------------------

RectTransform& Graphic::rectTransform() {
  RectTransform* r = RectTransform::of(gameObject());
  return r ? *r : *gameObject().addComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  RectTransform* r = RectTransform::of(gameObject());
  return r ? r->canvas() : nullptr;
}

void Graphic::populate(DrawList&, const DrawContext&) {}

bool Graphic::hitTest(vec2 screen, const DrawContext& ctx) {
  const Rect& r = ctx.rect;
  const mat4& toScreen = ctx.toScreen;
  vec2 c[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  for (vec2& p : c) {
    vec4 h = toScreen * vec4(p, 0, 1);
    // Dividing by a w near or below zero would give a meaningless screen point, so one such corner
    // makes the whole rectangle a miss.
    if (h.w <= 1e-6f) return false;
    p = vec2(h) / h.w;
  }
  // Unrotated: edges included on the low side only, so neighbours never both take a point.
  if (std::abs(c[0].x - c[1].x) < 1e-3f && std::abs(c[0].y - c[3].y) < 1e-3f)
    return rectMinMax(glm::min(c[0], c[2]), glm::max(c[0], c[2])).contains(screen);
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    vec2 a = c[i], b = c[(i + 1) % 4];
    float cross = (b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x);
    if (cross == 0) continue;
    // The first non-zero cross product fixes the expected side, so both windings work, mirrored
    // rectangles included.
    if (sign == 0) sign = cross;
    else if ((cross > 0) != (sign > 0)) return false;
  }
  return true;
}

// ---- description ----------------------------------------------------------------------

void describe_Graphic() {
  describe<Graphic>("Graphic").field<&Graphic::color>("color").field<&Graphic::raycastTarget>("raycastTarget");
}

}  // namespace orca
