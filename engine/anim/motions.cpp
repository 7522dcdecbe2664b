/*
 * Turns a motion at a normalised time into rotations, offsets and property values on a pose.
 * evaluateMotion works out the phase and the target part, calls the function registered under the
 * motion's name, then samples the property tracks at the same moment. Motions live in one registry
 * shared by the whole program, and registerBuiltins must run before the built-in names can be
 * found. Unknown names are logged once per OnceLog and skipped, so the rest of the motion still
 * plays.
 */
#include "engine/anim/motions.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace orca {

namespace {

constexpr float kTau = 2.0f * math::kPi;

struct Registered {
  MotionFn fn;
  std::vector<std::string> settings;
};

std::map<std::string, Registered, std::less<>>& registry() {
  // Built on first use, so registering from another file's static initialiser works too.
  static std::map<std::string, Registered, std::less<>> r;
  return r;
}

// The target and its first-child chain, `count` parts at most.
std::vector<Transform*> chain(Transform& first, int count) {
  std::vector<Transform*> parts;
  for (Transform* t = &first; t && static_cast<int>(parts.size()) < count; t = t->child(0))
    parts.push_back(t);
  return parts;
}

// A sine from -1 to 1. Whole numbers of cycles join up where a looping phase wraps from 1 to 0;
// 1.5 cycles would jump there.
float wave(const MotionContext& c, float lagCycles) {
  float cycles = c.value("cycles", 1.0f);
  float offset = c.value("offset", 0.0f);
  return std::sin(kTau * (cycles * c.phase - lagCycles + offset));
}

void tailBeat(const MotionContext& c) {
  float amplitude = c.value("amplitude", 20.0f) * c.strength();
  float lag = c.value("lag", 0.15f);
  vec3 axis = c.axis({0, 1, 0});
  auto parts = chain(c.target, std::max(1, static_cast<int>(c.value("segments", 1.0f))));
  // Each part trails the one before it: at the default lag the third part is 0.3 of a cycle behind
  // the first.
  for (size_t i = 0; i < parts.size(); ++i)
    c.pose.rotate(*parts[i], math::angleAxis(amplitude * wave(c, lag * i), axis));
}

void doorSwing(const MotionContext& c) {
  float from = c.value("from", 0.0f), to = c.value("to", 90.0f);
  float t = glm::clamp(c.phase, 0.0f, 1.0f);
  // Eases in and out, with no speed at either end: t = 0.25 gives 0.156, about 14 of the default
  // 90 degrees.
  float eased = t * t * (3.0f - 2.0f * t);
  c.pose.rotate(c.target, math::angleAxis((from + (to - from) * eased) * c.strength(), c.axis({0, 1, 0})));
}

void bob(const MotionContext& c) {
  float s = c.strength();
  vec3 axis = c.axis({0, 1, 0});
  c.pose.offset(c.target, axis * (c.value("amplitude", 0.1f) * s * wave(c, 0.0f)));
  float tilt = c.value("tilt", 0.0f) * s;
  // A quarter cycle behind the bob, so the tilt passes through zero when the bob is at its top or
  // bottom.
  if (tilt != 0.0f) c.pose.rotate(c.target, math::angleAxis(tilt * wave(c, 0.25f), {1, 0, 0}));
}

void flagWave(const MotionContext& c) {
  float amplitude = c.value("amplitude", 15.0f) * c.strength();
  float lag = c.value("lag", 0.2f);
  vec3 axis = c.axis({0, 1, 0});
  auto parts = chain(c.target, std::max(1, static_cast<int>(c.value("segments", 4.0f))));
  float n = static_cast<float>(parts.size());
  // The swing grows along the chain: of four parts at 15 degrees the first gets 3.75 and the last
  // all 15. Dividing by the parts found, not the number asked for, gives a shorter chain its full
  // swing at the end too.
  for (size_t i = 0; i < parts.size(); ++i)
    c.pose.rotate(*parts[i], math::angleAxis(amplitude * (i + 1) / n * wave(c, lag * i), axis));
}

Transform* part(Transform& root, const std::string& path, OnceLog& problems, const std::string& owner) {
  if (path.empty()) return &root;
  Transform* t = root.find(path);
  if (!t) problems.write(owner + ": no part '" + path + "' below '" + root.gameObject().name + "'");
  return t;
}

void playTracks(const Motion& m, Transform& root, float time, Pose& pose, OnceLog& problems,
                const std::string& owner) {
  for (const PropertyTrack& track : m.tracks) {
    Transform* t = part(root, track.target, problems, owner);
    // Without this skip, a track with no keys would write the zero that sample() returns.
    if (!t || track.keys.empty()) continue;
    if (!pose.setProperty(t->gameObject(), track.property, track.sample(time)))
      problems.write(owner + ": '" + t->gameObject().name + "' has no animatable property '" +
                     track.property + "'");
  }
}

}  // namespace

void OnceLog::write(const std::string& line) {
  // Compares the whole text, so a line containing a changing number would be logged again for each
  // new value.
  if (std::find(seen_.begin(), seen_.end(), line) != seen_.end()) return;
  seen_.push_back(line);
  log(line);
}

vec3 MotionContext::axis(vec3 fallback) const {
  // Each component falls back by itself: setting only axisX to 1 with a fallback of (0, 1, 0)
  // gives the diagonal (1, 1, 0) before normalising.
  vec3 a{value("axisX", fallback.x), value("axisY", fallback.y), value("axisZ", fallback.z)};
  float len = glm::length(a);
  return len > 1e-6f ? a / len : fallback;
}

float MotionContext::strength() const {
  if (motion.parameter.empty()) return 1.0f;
  float p = parameter(motion.parameter, 0.0f);
  // The sign of the parameter makes no difference. By default 0 gives 0.3, 0.5 gives 0.65 and 1
  // gives full strength; without an animator the parameter reads 0, leaving only the base.
  return value("base", 0.3f) + value("gain", 0.7f) * std::fabs(p);
}

float MotionContext::parameter(std::string_view name, float fallback) const {
  return animator ? animator->parameterValue(name, fallback) : fallback;
}

void AnimMotions::registerMotion(std::string name, MotionFn fn, std::vector<std::string> settings) {
  // Registering a name again replaces its function and settings.
  registry()[std::move(name)] = {std::move(fn), std::move(settings)};
}

// The pointer stays valid while other motions are registered, since map entries don't move.
const MotionFn* AnimMotions::find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second.fn;
}

const std::vector<std::string>* AnimMotions::settings(std::string_view name) {
  auto it = registry().find(name);
  // Null means either an unknown motion or one registered without a settings list.
  return it == registry().end() || it->second.settings.empty() ? nullptr : &it->second.settings;
}

void AnimMotions::registerBuiltins() {
  const std::vector<std::string> common{"axisX", "axisY", "axisZ", "cycles", "offset", "base", "gain"};
  auto with = [&](std::vector<std::string> own) {
    own.insert(own.end(), common.begin(), common.end());
    return own;
  };
  registerMotion("bob", bob, with({"amplitude", "tilt"}));
  registerMotion("doorSwing", doorSwing, with({"from", "to"}));
  registerMotion("flagWave", flagWave, with({"amplitude", "segments", "lag"}));
  registerMotion("tailBeat", tailBeat, with({"amplitude", "segments", "lag"}));
}

float motionPhase(float normalizedTime, bool loop) {
  if (!loop) return glm::clamp(normalizedTime, 0.0f, 1.0f);
  // Using floor keeps the phase in range when playing backwards: -0.25 becomes 0.75.
  return normalizedTime - std::floor(normalizedTime);
}

void evaluateMotion(const Motion& m, Transform& root, const Animator* animator, float normalizedTime,
                    bool loop, float length, float weight, Pose& pose, OnceLog& problems,
                    const std::string& owner) {
  if (m.empty()) return;
  float phase = motionPhase(normalizedTime, loop);
  if (!m.name.empty()) {
    const MotionFn* fn = AnimMotions::find(m.name);
    // Looked up even when the motion is unknown, so both mistakes are logged in one go.
    Transform* target = part(root, m.target, problems, owner);
    if (!fn) problems.write(owner + ": no motion named '" + m.name + "'");
    if (fn && target)
      (*fn)(MotionContext{root, *target, m, animator, normalizedTime, phase, length, weight, pose, problems});
  }
  // Track keys are in seconds, so the phase is scaled by the length: 0.5 of a 2 s state samples at
  // 1 s.
  playTracks(m, root, phase * length, pose, problems, owner);
}

}  // namespace orca
