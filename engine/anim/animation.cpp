/*
 * Plays named clips through one AnimationState per clip and blends the enabled ones into a pose.
 * play, crossFade and stop only change flags, times and weights; the object moves when advance
 * runs, which syncs the clip list, steps the states, poses, and then switches off finished clips.
 * play and crossFade leave states on other layers alone, so clips on different layers run side by
 * side.
 */
#include "engine/anim/animation.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/anim_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::addMixingTransform(Transform& part, bool recursive) {
  mix = &part.gameObject();
  mixRecursive = recursive;
}

void AnimationState::removeMixingTransform(Transform& part) {
  // Another part's limit is left in place; only the part now set can be removed.
  if (mix.get() == &part.gameObject()) mix = nullptr;
}

// Lifecycle.

void Animation::onEnable() {
  AnimSystem::add(this);
  if (playAutomatically && !playedOnce_ && clip) play();
  // Set on the first enable even if nothing was played, so enabling the component again does not
  // restart the default clip.
  playedOnce_ = true;
}

void Animation::onDisable() { AnimSystem::remove(this); }

// Operations.

bool Animation::play() {
  sync();
  if (!clip) {
    problem("no default clip to play");
    return false;
  }
  return play(clip->name);
}

bool Animation::play(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  for (auto& o : states_) {
    if (o->layer != s->layer || o.get() == s) continue;
    o->enabled = false;
    o->weight = 0.0f;
    o->fadeRate = 0.0f;
  }
  rewind(*s);
  s->weight = 1.0f;
  s->fadeRate = 0.0f;
  return true;
}

void Animation::crossFade(std::string_view name, float seconds) {
  AnimationState* s = state(name);
  if (!s) return;
  if (seconds <= 0.0f) {
    play(name);
    return;
  }
  float rate = 1.0f / seconds;
  // This also marks the target when it is already playing. The lines after the loop turn its fade
  // back towards 1, so they must come second.
  for (auto& o : states_) {
    if (o->layer != s->layer || !o->enabled) continue;
    o->fadeTarget = 0.0f;
    o->fadeRate = rate;
  }
  // A clip already playing keeps its time and weight. At weight 0.4 with a fade of 0.5 seconds the
  // rate is 2 per second, so it is full after 0.3 seconds.
  if (!s->enabled) {
    rewind(*s);
    s->weight = 0.0f;
  }
  s->fadeTarget = 1.0f;
  s->fadeRate = rate;
}

void Animation::stop() {
  for (auto& s : states_) s->enabled = false, s->time = 0.0f, s->weight = 0.0f;
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) s->enabled = false, s->time = 0.0f, s->weight = 0.0f;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

bool Animation::isPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s->name == name) return s->enabled;
  return false;
}

AnimationState* Animation::state(std::string_view name) {
  sync();
  AnimationState* s = find(name);
  if (!s) problem("no clip named '" + std::string(name) + "'");
  return s;
}

size_t Animation::clipCount() {
  sync();
  return states_.size();
}

void Animation::addClip(AssetPtr<AnimationClip> c, std::string name) {
  if (!c) return;
  if (name.empty()) name = c->name;
  AnimationState* s = find(name);
  // States are held by unique_ptr, so pointers given out by state() survive growth of the vector.
  // When the name exists its state is reused, and its time, speed and weight carry over to the new
  // clip.
  if (!s) s = states_.emplace_back(std::make_unique<AnimationState>()).get();
  s->name = std::move(name);
  s->clip = c;
  s->wrapMode = c->wrapMode;
  s->layer = c->layer;
}

void Animation::advance(float dt) {
  sync();
  for (auto& s : states_)
    if (s->enabled) stepState(*s, dt);
  // Must come before the loop that switches clips off: a Once clip that reached its end in this
  // step is still enabled here, so its end pose gets applied.
  evaluatePose();
  for (auto& s : states_)
    if (s->enabled && s->wrapMode == WrapMode::Once && s->time >= s->length()) s->enabled = false;
}

// Helpers.

void Animation::sync() {
  // Works only when the public fields differ from the copies made last time. The default clip goes
  // in first and known names are skipped, so the first clip of a name wins; states of clips since
  // taken off the list remain.
  if (synced_ == clips && syncedDefault_ == clip) return;
  synced_ = clips;
  syncedDefault_ = clip;
  if (clip && !find(clip->name)) addClip(clip);
  for (auto& c : clips)
    if (c && !find(c->name)) addClip(c);
}

AnimationState* Animation::find(std::string_view name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

void Animation::rewind(AnimationState& s) {
  s.enabled = true;
  // A clip running backwards starts from its end.
  s.time = s.speed < 0.0f ? s.length() : 0.0f;
}

void Animation::stepState(AnimationState& s, float dt) {
  s.time += dt * s.speed;
  float len = s.length();
  // Loop and PingPong times are left to run past the length; they are wrapped when the pose is
  // evaluated.
  if ((s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever) && len > 0.0f)
    s.time = std::clamp(s.time, 0.0f, len);
  if (s.fadeRate > 0.0f) {
    float step = s.fadeRate * dt;
    // min and max stop the step exactly on the target, which is what makes the equality test below
    // reliable.
    s.weight = s.weight < s.fadeTarget ? std::min(s.fadeTarget, s.weight + step) : std::max(s.fadeTarget, s.weight - step);
    if (s.weight == s.fadeTarget) s.fadeRate = 0.0f;
    if (s.weight <= 0.0f && s.fadeTarget <= 0.0f) s.enabled = false;
  }
}

void Animation::evaluatePose() {
  // The set both drops duplicates and sorts ascending, so higher layers are put into the pose
  // after lower ones and can override them.
  std::set<int> layers;
  for (auto& s : states_)
    if (s->enabled) layers.insert(s->layer);
  std::string owner;
  for (int layer : layers) {
    pose_.beginLayer(1.0f);
    for (auto& s : states_) {
      if (!s->enabled || s->layer != layer || s->weight <= 0.0f || !s->clip) continue;
      float nt = s->normalizedTime();
      bool loop = s->wrapMode == WrapMode::Loop;
      // Folds the running time into there and back: 0.25 stays 0.25, 1.25 becomes 0.75 on the way
      // back, and 2.0 is 0 again.
      if (s->wrapMode == WrapMode::PingPong) nt = 1.0f - std::fabs(std::fmod(std::fabs(nt), 2.0f) - 1.0f);
      const GameObject* mix = s->mix.get();
      pose_.beginSource(s->weight, mix ? &mix->transform() : nullptr, s->mixRecursive);
      if (owner.empty()) owner = "Animation on '" + gameObject().path() + "'";
      evaluateMotion(s->clip->motion, transform(), nullptr, nt, loop, s->length(), s->weight, pose_, problems_, owner);
    }
    pose_.endLayer();
  }
  pose_.apply(false);
}

void Animation::problem(const std::string& what) {
  problems_.write("Animation on '" + gameObject().path() + "': " + what);
}

void describe_Animation() {
  // These numbers repeat the values of enum WrapMode, so the two have to change together.
  describeEnum<WrapMode>("WrapMode", {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}, {"ClampForever", 3}});
  describe<Animation>("Animation")
      .field<&Animation::clip>("clip")
      .field<&Animation::clips>("clips")
      .field<&Animation::playAutomatically>("playAutomatically");
}

}  // namespace orca
