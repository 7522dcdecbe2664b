// A small world for animation tests: the animation system, and controllers built in code.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/register_anim.hpp"
#include "tests/support/testing.hpp"

namespace orca::testing {

// EngineFixture is a base, so the engine exists before this constructor adds the animation system
// to it. A fixture is built for each test, so registerAnim runs many times in one process and has
// to bear that.
struct AnimFixture : ::testing::Test, EngineFixture {
  AnimFixture() {
    registerAnim();
    engine.addSystem(std::make_unique<AnimSystem>());
  }
  // Counts log entries that contain the text, not occurrences: an entry holding it twice adds one.
  int logCount(const std::string& text) const {
    int n = 0;
    for (auto& l : logged()) n += l.find(text) != std::string::npos;
    return n;
  }
};

// Gives a state without motion or transitions; the caller adds those before handing it to
// controllerOf.
inline AnimatorState state(std::string name, float length = 1.0f, bool loop = true) {
  AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  return s;
}

inline AnimatorTransition to(std::string dest, std::vector<AnimatorCondition> conditions = {}) {
  AnimatorTransition t;
  t.destination = std::move(dest);
  t.conditions = std::move(conditions);
  return t;
}

// The defaults suit a bool or a trigger; a comparison such as Equals needs its threshold passed as
// well.
inline AnimatorCondition when(std::string param, AnimatorConditionMode mode = AnimatorConditionMode::If,
                              float threshold = 0.0f) {
  return {std::move(param), mode, threshold};
}

inline AnimatorParameter param(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  return p;
}

// Puts all the states into one layer and names no default state for it.
inline std::shared_ptr<AnimatorController> controllerOf(std::vector<AnimatorParameter> params,
                                                        std::vector<AnimatorState> states) {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Test";
  c->parameters = std::move(params);
  AnimatorLayer base;
  base.name = "Base";
  base.states = std::move(states);
  c->layers.push_back(std::move(base));
  return c;
}

// A door whose "Hinge" child swings 0 → 90 degrees over the non-looping state "open".
inline Motion swing(std::string target = "Hinge", float to = 90.0f) {
  Motion m;
  m.name = "doorSwing";
  m.target = std::move(target);
  // The same setting as "to" in the motion of a controller file.
  m.values["to"] = to;
  return m;
}

// Brings the angle into the range above -180 up to 180, so swings to the negative side can be
// compared directly: 335 becomes -25, while 180 stays 180.
inline float yaw(const Transform& t) {
  float y = t.localEulerAngles().y;
  return y > 180.0f ? y - 360.0f : y;
}

}  // namespace orca::testing
