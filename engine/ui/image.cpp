/*
 * Turns a sprite, or a flat colour, into textured quads for the draw list. populate first fits the
 * rectangle to the sprite's aspect if asked, then picks one stretched quad, a nine-part grid that
 * keeps the borders' size, or a partial fill. Radial fills are built as a fan of triangles around
 * a centre point, cut wherever the sweep passes a corner. Positions run upwards while texture v
 * runs downwards, so each path flips v.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {
namespace {

// Maps a local point inside `r` to texture space inside `uv` (texture v runs down).
vec2 uvAt(const Rect& r, const Rect& uv, vec2 p) {
  // A zero-sized side maps to fraction 0 instead of dividing by zero.
  float fx = r.width != 0 ? (p.x - r.x) / r.width : 0, fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)};
}

// Where a ray from `c` (inside or on the edge of `r`) at `degrees` leaves the rectangle.
vec2 boundaryPoint(const Rect& r, vec2 c, float degrees) {
  float a = degrees * math::kDeg2Rad;
  vec2 d{std::cos(a), std::sin(a)};
  // Keeps the nearest of the edges the ray heads towards. A direction component close to zero is
  // left out, since its edge would be reached far away or not at all.
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
  return c + d * std::max(0.0f, t);
}

}  // namespace

// Clamped on reading as well, because the description binds the raw member and a value set that
// way skips setFillAmount.
float Image::fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::drawRect(const Rect& r) {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
  float aspect = sprite->rect.width / sprite->rect.height;
  // A rectangle wider than the sprite keeps its height and is centred sideways: a 100 by 50 sprite
  // in 300 by 100 is drawn 200 wide with 50 free on either side. Otherwise the width is kept.
  if (r.width / std::max(r.height, 1e-6f) > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::populate(DrawList& out, const DrawContext& ctx) {
  Rect r = drawRect(ctx.rect);
  Color c = drawColor(ctx.alpha);
  if (type == ImageType::Filled) return populateFilled(out, ctx, r, c);
  if (type == ImageType::Sliced && sprite && sprite->border != vec4(0)) return populateSliced(out, ctx, r, c);
  Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  addRectQuad(out, ctx, r, uv, c, sprite ? sprite->texture : nullptr, nullptr, &gameObject());
}

void Image::populateSliced(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c) {
  const Sprite& s = *sprite;
  vec4 b = s.border;  // left, bottom, right, top: texture pixels, drawn as canvas units
  // Borders that do not fit are shrunk together so they meet without overlapping: 20 + 20 in a
  // width of 20 gives 0.5, so each is drawn 10 wide. The texture coordinates below stay unscaled,
  // so the whole border is still shown.
  float kx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
  float ky = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
  float xs[4] = {r.x, r.x + b.x * kx, r.xMax() - b.z * kx, r.xMax()};
  float ys[4] = {r.y, r.y + b.y * ky, r.yMax() - b.w * ky, r.yMax()};
  Rect uv = s.uvRect();
  float tw = s.textureSize.x, th = s.textureSize.y;
  float us[4] = {uv.x, uv.x + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  float vs[4] = {uv.yMax(), uv.yMax() - b.y / th, uv.y + b.w / th, uv.y};  // bottom to top
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // vs falls as j rises, so the row's upper bound, vs[j + 1], is the smaller v and becomes the
      // part's y.
      Rect puv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      addRectQuad(out, ctx, part, puv, c, s.texture, nullptr, &gameObject());
    }
}

void Image::populateFilled(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c) {
  float f = fillAmount();
  if (f <= 0) return;
  if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical)
    return populateRadial(out, ctx, r, c);
  Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  Rect part = r;
  Rect puv = uv;
  if (fillMethod == FillMethod::Horizontal) {
    // Position and texture shrink by the same fraction, so the picture is uncovered rather than
    // squeezed.
    part.width = r.width * f;
    puv.width = uv.width * f;
    if (fillOrigin == 1) part.x = r.xMax() - part.width, puv.x = uv.xMax() - puv.width;
  } else {
    part.height = r.height * f;
    puv.height = uv.height * f;
    if (fillOrigin == 1) part.y = r.yMax() - part.height;  // from the top: the picture's top part
    else puv.y = uv.yMax() - puv.height;                  // from the bottom: its bottom part
  }
  addRectQuad(out, ctx, part, puv, c, sprite ? sprite->texture : nullptr, nullptr, &gameObject());
}

void Image::populateRadial(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c) {
  int o = std::clamp(fillOrigin, 0, 3);
  // Angles are in degrees, counter-clockwise from the right, so a clockwise sweep counts down.
  float dir = fillClockwise ? -1.0f : 1.0f;
  vec2 center = r.center();
  float start = 0, sweep = 360;
  if (fillMethod == FillMethod::Radial360) {
    const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    start = starts[o];
  } else if (fillMethod == FillMethod::Radial180) {
    const vec2 centers[4] = {{center.x, r.y}, {r.x, center.y}, {center.x, r.yMax()}, {r.xMax(), center.y}};
    const float normals[4] = {90, 0, -90, 180};  // bottom, left, top, right edge
    center = centers[o];
    sweep = 180;
    // Starts a quarter turn before the inward normal so the half turn stays inside: from the
    // bottom edge, clockwise, it runs from 180 through 90 to 0.
    start = normals[o] - dir * 90;
  } else {
    const vec2 corners[4] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
    const float bisectors[4] = {45, -45, -135, 135};  // bottom-left, top-left, top-right, bottom-right
    center = corners[o];
    sweep = 90;
    // The same idea around a corner's bisector: bottom-left, clockwise, runs from 90 to 0.
    start = bisectors[o] - dir * 45;
  }
  float total = sweep * fillAmount();
  // Split the sweep where it passes a corner, so each piece lies along one edge.
  std::vector<float> cuts{0.0f, total};
  for (vec2 k : {r.min(), vec2(r.x, r.yMax()), r.max(), vec2(r.xMax(), r.y)}) {
    // A corner that is the centre itself has no direction to measure.
    if (glm::length(k - center) < 1e-4f) continue;
    float a = std::atan2(k.y - center.y, k.x - center.x) * math::kRad2Deg;
    // Turns the corner's angle into degrees travelled from the start; adding 720 keeps fmod's
    // input positive. On a square filled clockwise from the bottom, the bottom-left corner at -135
    // gives 45, so a quarter fill is cut at 0, 45 and 90.
    float d = std::fmod((a - start) * dir + 720.0f, 360.0f);
    // Corners at either end of the sweep are dropped, as they would add only empty slivers.
    if (d > 1e-3f && d < total - 1e-3f) cuts.push_back(d);
  }
  std::sort(cuts.begin(), cuts.end());
  Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  auto tex = sprite ? sprite->texture : nullptr;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    vec2 a = boundaryPoint(r, center, start + dir * cuts[i]);
    vec2 b = boundaryPoint(r, center, start + dir * cuts[i + 1]);
    // Repeating b makes the quad a triangle.
    addQuad(out, ctx, {center, a, b, b}, {uvAt(r, uv, center), uvAt(r, uv, a), uvAt(r, uv, b), uvAt(r, uv, b)}, c,
            tex, &gameObject());
  }
}

// ---- description ----------------------------------------------------------------------

void describe_Image() {
  describeEnum<ImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
  describeEnum<FillMethod>("FillMethod",
                           {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
  describe<Image>("Image")
      .base<Graphic>()
      .field<&Image::sprite>("sprite")
      .field<&Image::type>("type")
      .field<&Image::preserveAspect>("preserveAspect")
      .field<&Image::fillMethod>("fillMethod")
      .field<&Image::fillOrigin>("fillOrigin")
      .field<&Image::fillClockwise>("fillClockwise")
      .field<&Image::fillAmount_>("fillAmount");
}

}  // namespace orca
