// The base of everything a canvas draws (images, texts): colour, whether it catches pointer
// hits, and a render alpha that fades can animate without touching the colour.
#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace orca {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Graphic();

  Color color;
  bool raycastTarget = true;

  void awake() override;

  // Render alpha: a multiplier from 0 (invisible) to 1 (fully shown).
  float renderAlpha() const;
  void setAlpha(float alpha);
  // Animates the render alpha to `alpha` over `duration` seconds of game time (real time when
  // `ignoreTimeScale`); a fade stands still while the time scale is 0.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
  // A multiplier set by a control's state (pressed, disabled).
  void setTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  // Colour as drawn: colour × tint × render alpha × `groupAlpha`.
  Color drawColor(float groupAlpha) const;

  RectTransform& rectTransform();
  Canvas* canvas() const;

  // Adds what it draws.
  virtual void populate(DrawList& out, const DrawContext& ctx);
  // Whether a screen point hits it (inside its rectangle, `ctx.rect`, by default).
  virtual bool hitTest(vec2 screen, const DrawContext& ctx);

 private:
  struct Fade {
    float from = 1, to = 1;
    double start = 0;
    float duration = 0;
    bool realtime = false;
  };
  double now(bool realtime) const;
  Fade fade_;
  Color tint_;
};

}  // namespace orca
