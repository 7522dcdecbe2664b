/*
 * Turns each tween into one coroutine on the engine's scheduler that computes a value per frame
 * and hands it to a callback. The public calls read the starting value, wrap the setter in a
 * lambda and go through `value`, which starts `run`. The lambdas hold raw pointers, so `run`
 * checks that the owner is alive before each use.
 */
#include "engine/services/tween.hpp"

#include <cmath>

#include "engine/core/engine.hpp"

namespace orca {
namespace {

// A frame's summed deltas may fall a hair short of the duration; this counts as there.
constexpr double kEpsilon = 1e-6;

float roundWhole(float v) { return std::round(v); }
vec2 roundWhole(vec2 v) { return glm::round(v); }
vec3 roundWhole(vec3 v) { return glm::round(v); }

double clock(const TweenOptions& o) {
  const Time& t = engine().time;
  return o.realTime ? t.realtimeSinceStartup : t.time;
}

// The owner comes as slot and generation, not as a reference, so it can be asked about after it is
// gone.
template <class V>
Co run(uint32_t slot, uint32_t gen, V from, V to, float seconds, std::function<void(V)> apply,
       TweenOptions options) {
  const double start = clock(options);
  for (;;) {
    if (!Tracked::alive(slot, gen)) co_return;
    const double elapsed = clock(options) - start;
    // Zero seconds is done on the first step, before the division below could be reached.
    const bool done = elapsed + kEpsilon >= seconds;
    // The last step takes `to` itself, free of rounding from the mix. A linear tween from 0 to 10
    // over 2 seconds is at 2.5 after 0.5.
    V v = done ? to : glm::mix(from, to, ease(options.ease, static_cast<float>(elapsed / seconds)));
    // Applies to the last step too: a snapped tween to 10.4 ends on 10.
    if (options.snap) v = roundWhole(v);
    apply(v);
    if (done) co_return;
    co_await nextFrame();
  }
}

}  // namespace

template <class V>
Tween::Handle Tween::value(const Tracked& owner, V from, V to, float seconds, std::function<void(V)> apply,
                           TweenOptions options) {
  return engine().scheduler().start(
      nullptr, run<V>(owner.liveSlot(), owner.liveGen(), from, to, seconds, std::move(apply), options));
}

// The template's body is visible only here, so a further value type needs its own line or it will
// not link.
template Tween::Handle Tween::value<float>(const Tracked&, float, float, float, std::function<void(float)>,
                                           TweenOptions);
template Tween::Handle Tween::value<vec2>(const Tracked&, vec2, vec2, float, std::function<void(vec2)>,
                                          TweenOptions);
template Tween::Handle Tween::value<vec3>(const Tracked&, vec3, vec3, float, std::function<void(vec3)>,
                                          TweenOptions);

// The object is the owner whose life is checked, while the lambda writes through its transform.
Tween::Handle Tween::move(GameObject& target, vec3 to, float seconds, TweenOptions options) {
  Transform* t = &target.transform();
  return value<vec3>(target, t->position(), to, seconds, [t](vec3 v) { t->setPosition(v); }, options);
}

Tween::Handle Tween::moveLocal(GameObject& target, vec3 to, float seconds, TweenOptions options) {
  Transform* t = &target.transform();
  return value<vec3>(target, t->localPosition(), to, seconds, [t](vec3 v) { t->setLocalPosition(v); },
                     options);
}

Tween::Handle Tween::scale(GameObject& target, vec3 to, float seconds, TweenOptions options) {
  Transform* t = &target.transform();
  return value<vec3>(target, t->localScale(), to, seconds, [t](vec3 v) { t->setLocalScale(v); }, options);
}

bool Tween::running(Handle h) { return engine().scheduler().running(h); }

void Tween::cancel(Handle h) { engine().scheduler().stop(h); }

}  // namespace orca
