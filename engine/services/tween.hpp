// Tweening: move or scale a transform, or move a UI rectangle's anchored position, over seconds.
//
// Every tween is fire and forget: it starts from the target's value at the moment of the call,
// runs on its own each frame (in game time unless asked for real time), ends exactly on the
// target value, and ends early, silently, when its target is removed. Nothing cancels a tween
// unless the caller keeps its handle; two tweens on one target both run, the later one's value
// landing last in each frame.
#pragma once
#include <concepts>
#include <functional>

#include "engine/core/coroutine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/services/easing.hpp"

namespace orca {

struct TweenOptions {
  Ease ease = Ease::Linear;  // the default easing
  bool snap = false;         // round the value to whole units at every step
  bool realTime = false;     // run on real time (keeps going while the time scale is 0)
};

// Anything with a 2D anchored position held as a field, or read and written through
// `anchoredPosition()` / `setAnchoredPosition(vec2)` (the UI toolkit's rectangle).
template <class R>
concept AnchoredByField = std::derived_from<R, Tracked> && requires(R r) {
  { r.anchoredPosition } -> std::convertible_to<vec2>;
};
template <class R>
concept AnchoredByAccessor = std::derived_from<R, Tracked> && requires(R r, vec2 v) {
  { r.anchoredPosition() } -> std::convertible_to<vec2>;
  r.setAnchoredPosition(v);
};

// Anything with a 3D scale held as a field (the UI toolkit's rectangle).
template <class R>
concept ScaledByField = std::derived_from<R, Tracked> && requires(R r) {
  { r.scale } -> std::convertible_to<vec3>;
};

class Tween {
 public:
  using Handle = SequenceHandle;

  // World position.
  static Handle move(GameObject& target, vec3 to, float seconds, TweenOptions options = {});
  // Position relative to the parent.
  static Handle moveLocal(GameObject& target, vec3 to, float seconds, TweenOptions options = {});
  static Handle scale(GameObject& target, vec3 to, float seconds, TweenOptions options = {});

  template <class R>
    requires AnchoredByField<R> || AnchoredByAccessor<R>
  static Handle moveAnchored(R& rect, vec2 to, float seconds, TweenOptions options = {}) {
    R* r = &rect;
    if constexpr (AnchoredByField<R>) {
      return value<vec2>(rect, rect.anchoredPosition, to, seconds,
                         [r](vec2 v) { r->anchoredPosition = v; }, options);
    } else {
      return value<vec2>(rect, rect.anchoredPosition(), to, seconds,
                         [r](vec2 v) { r->setAnchoredPosition(v); }, options);
    }
  }

  template <class R>
    requires ScaledByField<R>
  static Handle scale(R& rect, vec3 to, float seconds, TweenOptions options = {}) {
    R* r = &rect;
    return value<vec3>(rect, rect.scale, to, seconds, [r](vec3 v) { r->scale = v; }, options);
  }

  // Any value: from `from` to `to`, handed to `apply` each step while `owner` lives.
  // V is float, vec2 or vec3.
  template <class V>
  static Handle value(const Tracked& owner, V from, V to, float seconds, std::function<void(V)> apply,
                      TweenOptions options = {});

  static bool running(Handle h);
  static void cancel(Handle h);
};

}  // namespace orca
