// A picture (or a flat colour without one) stretched over its rectangle. A filled image shows
// only a part of itself, from 0 (nothing) to 1 (all): health and progress bars.
#pragma once
#include "engine/core/asset.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace orca {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  AssetPtr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial: the
  // edge the sweep starts from (0 bottom, 1 right, 2 top, 3 left).
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Always within 0..1; setting clamps.
  float fillAmount() const;
  void setFillAmount(float amount);

  void populate(DrawList& out, const DrawContext& ctx) override;

 private:
  friend void describe_Image();
  void populateSliced(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c);
  void populateFilled(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c);
  void populateRadial(DrawList& out, const DrawContext& ctx, const Rect& r, const Color& c);
  Rect drawRect(const Rect& r);
  float fillAmount_ = 1.0f;
};

}  // namespace orca
