// The named procedural motions states and clips play: the game registers its own (a
// creature's swim), and four generic ones come built in:
//   tailBeat  a part (and its first-child chain, `segments`) swings about `axis*` by
//             `amplitude` degrees, `cycles` times a loop, each segment `lag` cycles later
//   doorSwing a part turns about `axis*` from `from` to `to` degrees, eased over the state
//   bob       a part rises and falls along `axis*` by `amplitude` units, `cycles` a loop,
//             tilting by `tilt` degrees about its right axis
//   flagWave  a chain of `segments` parts waves about `axis*`, growing towards the tip
// With a `parameter`, the motion's strength is `base` + `gain` × |parameter| (defaults
// 0.3 and 0.7), so a tail beats harder the faster its creature swims.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/motion.hpp"
#include "engine/anim/pose.hpp"

namespace orca {

class Animator;
class Transform;

// Records each distinct line once: scene-data problems of one animator or clip set.
class OnceLog {
 public:
  void write(const std::string& line);

 private:
  std::vector<std::string> seen_;
};

struct MotionContext {
  Transform& root;          // the animated object
  Transform& target;        // the part the motion names (the object itself when none)
  const Motion& motion;     // its settings
  const Animator* animator; // parameters; null under the single-clip component
  float normalizedTime;     // state time in loops: 3 is three loops in
  float phase;              // place within one loop, 0..1 (held at 1 past a non-looping end)
  float length;             // seconds of one loop
  float weight;             // how much of it shows (layer weight × fade), for information
  Pose& pose;               // where it writes
  OnceLog& problems;        // scene-data problems, each logged once

  float value(std::string_view key, float fallback) const { return motion.value(key, fallback); }
  vec3 axis(vec3 fallback) const;
  // 1 without a parameter; otherwise base + gain × |value|.
  float strength() const;
  // A float parameter of the animator (fallback without one or under a single clip).
  float parameter(std::string_view name, float fallback) const;
};

using MotionFn = std::function<void(const MotionContext&)>;

class AnimMotions {
 public:
  // Adds or replaces a motion. With `settings` named, asset files that give it any other
  // setting are refused (a misspelt "amplitude" is an error, not a silent default).
  static void registerMotion(std::string name, MotionFn fn, std::vector<std::string> settings = {});
  static const MotionFn* find(std::string_view name);
  static const std::vector<std::string>* settings(std::string_view name);  // null: any
  static void registerBuiltins();
};

// Plays `motion` into the pose: its target part, its named motion, then its tracks. Missing
// parts, motions and properties are logged once through `problems` and skipped.
void evaluateMotion(const Motion& motion, Transform& root, const Animator* animator,
                    float normalizedTime, bool loop, float length, float weight, Pose& pose,
                    OnceLog& problems, const std::string& owner);

// Place within one loop: the fraction for looping states, clamped 0..1 otherwise.
float motionPhase(float normalizedTime, bool loop);

}  // namespace orca
