// The Animator's state machine: advancing states, testing and firing transitions, fading,
// and posing the object from what every layer plays.
#include <cmath>

#include "engine/anim/animator.hpp"

namespace orca {

using Mode = AnimatorConditionMode;

namespace {

// Whether a transition with an exit time may fire at `now` (having been at `prev`). Past
// the exit time it stays ready; a looping state with an exit time below 1 is ready again
// in every loop past that point.
bool exitReached(float prev, float now, float exitTime, bool loop) {
  // Here whole loops count: an exit time of 2 makes even a looping state wait until it has played
  // two loops.
  if (!loop || exitTime >= 1.0f) return now >= exitTime;
  float frac = now - std::floor(now);
  // The second test catches a step that jumps over the end of a loop. With exit time 0.75, going
  // from 0.7 to 1.1 leaves a fraction of 0.1, but floor(0.35) is 0 and floor(-0.05) is -1, so the
  // exit point was crossed.
  return frac >= exitTime || std::floor(now - exitTime) > std::floor(prev - exitTime);
}

}  // namespace

void Animator::stepLayer(int l, float step) {
  Layer& L = layers_[l];
  if (L.current.state < 0) return;
  advancePlaying(l, L.current, step);
  // Transitions are tested only outside a fade. A state started here first advances on the next
  // step.
  if (!L.fading) {
    tryTransitions(l);
    return;
  }
  advancePlaying(l, L.next, step);
  // Fading runs on the step itself, not on either state's speed, and the absolute value lets it
  // finish when the step is negative.
  L.fadeElapsed += std::fabs(step);
  if (L.fadeElapsed >= L.fade) {
    // The incoming state keeps the time it reached during the fade, so its motion goes on without
    // a jump.
    L.current = L.next;
    L.fading = false;
  }
}

void Animator::advancePlaying(int l, Playing& p, float step) {
  const AnimatorState& s = stateOf(l, p);
  float rate = s.speed;
  if (!s.speedParameter.empty()) rate *= parameterValue(s.speedParameter, 1.0f);
  // Must be saved before the time moves: exitReached compares the two.
  p.prevTime = p.time;
  // Time is counted in loops: a step of 0.1 s at rate 1.5 on a 2 s state adds 0.075. The lower
  // bound keeps a zero length from dividing by zero.
  p.time += step * rate / std::max(s.length, 1e-4f);
}

void Animator::tryTransitions(int l) {
  const AnimatorLayer& def = controller->layers[l];
  int current = layers_[l].current.state;
  for (const AnimatorTransition& t : def.anyState) {
    // A missing destination gives -1, which never equals the playing state, so it goes on to
    // fire(), where it is logged.
    if (!t.canTransitionToSelf && controller->stateIndex(l, t.destination) == current) continue;
    if (passes(l, t)) return fire(l, t);
  }
  for (const AnimatorTransition& t : def.states[current].transitions)
    if (passes(l, t)) return fire(l, t);
}

bool Animator::passes(int l, const AnimatorTransition& t) const {
  const Playing& p = layers_[l].current;
  if (t.hasExitTime && !exitReached(p.prevTime, p.time, t.exitTime, stateOf(l, p).loop)) return false;
  if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
  for (const AnimatorCondition& c : t.conditions)
    if (!holds(c)) return false;
  return true;
}

bool Animator::holds(const AnimatorCondition& c) const {
  int i = controller->parameterIndex(c.parameter);
  // A missing parameter fails the whole transition, even for IfNot.
  if (i < 0) {
    problem("a transition tests the missing parameter '" + c.parameter + "'");
    return false;
  }
  float v = parameterValue(c.parameter, 0.0f);
  switch (c.mode) {
    case Mode::If: return v != 0.0f;
    case Mode::IfNot: return v == 0.0f;
    case Mode::Greater: return v > c.threshold;
    case Mode::Less: return v < c.threshold;
    // The threshold is cut towards zero, so 2.9 compares as 2. The int is read directly because a
    // float can't hold every large int exactly.
    case Mode::Equals: return params_[i].i == static_cast<int>(c.threshold);
    case Mode::NotEqual: return params_[i].i != static_cast<int>(c.threshold);
  }
  return false;
}

void Animator::fire(int l, const AnimatorTransition& t) {
  // Triggers are cleared before the destination is looked up, so a transition to a missing state
  // still uses them up.
  for (const AnimatorCondition& c : t.conditions) {
    int i = controller->parameterIndex(c.parameter);
    if (i >= 0 && controller->parameters[i].type == AnimatorParameterType::Trigger) params_[i].b = false;
  }
  int dest = controller->stateIndex(l, t.destination);
  if (dest < 0) {
    problem("a transition goes to the missing state '" + t.destination + "'");
    return;
  }
  start(l, dest, t.offset, t.duration);
}

void Animator::start(int l, int state, float normalizedTime, float seconds) {
  Layer& L = layers_[l];
  Playing p{state, normalizedTime, normalizedTime};
  // With nothing playing there is nothing to fade from, so the state starts at once whatever the
  // duration.
  if (seconds <= 0.0f || L.current.state < 0) {
    L.current = p;
    L.fading = false;
    return;
  }
  L.next = p;
  L.fading = true;
  L.fade = seconds;
  L.fadeElapsed = 0.0f;
}

void Animator::evaluatePose() {
  Transform& root = transform();
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const Layer& L = layers_[l];
    float layerWeight = l == 0 ? 1.0f : L.weight;
    pose_.beginLayer(layerWeight);
    auto source = [&](const Playing& p, float w) {
      if (p.state < 0 || w <= 0.0f) return;
      const AnimatorState& s = stateOf(l, p);
      pose_.beginSource(w);
      evaluateMotion(s.motion, root, this, p.time, s.loop, s.length, w * layerWeight, pose_, problems_, owner());
    };
    // L.fade is above 0 whenever a fade runs, since start() switches at once otherwise. At 0.1 s
    // of a 0.4 s fade the incoming state weighs 0.25 and the outgoing one 0.75.
    float w = L.fading ? glm::clamp(L.fadeElapsed / L.fade, 0.0f, 1.0f) : 0.0f;
    source(L.current, 1.0f - w);
    if (L.fading) source(L.next, w);
    pose_.endLayer();
  }
  pose_.apply(true);
}

}  // namespace orca
