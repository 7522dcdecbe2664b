/*
 * Poses a model for one moment of the swim loop. The motion's settings and the animator's
 * parameters become angles, and each part found below the target is rotated in the pose by them; a
 * part the model lacks is skipped. Registering ties the function to its name and the settings it
 * reads.
 */
#include "game/creatures/creature_motion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/motions.hpp"
#include "engine/core/transform.hpp"

namespace game::art {

namespace {

using orca::math::angleAxis;
using orca::vec3;

constexpr float kTau = 2.0f * orca::math::kPi;
const vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

void orcaSwim(const orca::MotionContext& c) {
  float cycles = c.value("cycles", 1.0f);
  float beat = std::sin(kTau * cycles * c.phase);
  // The flukes trail the tail by 0.18 of a beat, about 65 degrees, so the stroke runs backwards
  // like a wave.
  float lagged = std::sin(kTau * (cycles * c.phase - 0.18f));
  // The beat never stops: a Forward of 0 keeps 0.35 of it, 0.5 gives 0.675, and 1 or more in
  // either direction gives all.
  float effort = 0.35f + 0.65f * std::min(1.0f, std::fabs(c.parameter("Forward", 0.0f)));
  float tail = c.value("amplitude", 14.0f) * effort;
  float turn = c.parameter("Turn", 0.0f) * c.value("bend", 12.0f);
  float steer = c.parameter("UpDown", 0.0f) * c.value("steer", 15.0f);
  float scull = c.value("finAmplitude", 8.0f) * std::sin(kTau * (cycles * c.phase + 0.25f));

  auto part = [&](const char* path) { return c.target.find(path); };
  if (orca::Transform* body = part("Body")) c.pose.rotate(*body, angleAxis(-0.18f * tail * beat, kX));
  if (orca::Transform* t = part("Body/Tail"))
    c.pose.rotate(*t, angleAxis(-turn, kY) * angleAxis(tail * beat, kX));
  if (orca::Transform* f = part("Body/Tail/Flukes")) c.pose.rotate(*f, angleAxis(1.3f * tail * lagged, kX));
  if (orca::Transform* fin = part("Body/FinR")) c.pose.rotate(*fin, angleAxis(-steer, kX) * angleAxis(scull, kZ));
  // The opposite scull sign mirrors the right fin, so both rise together.
  if (orca::Transform* fin = part("Body/FinL")) c.pose.rotate(*fin, angleAxis(-steer, kX) * angleAxis(-scull, kZ));
}

}  // namespace

void registerCreatureMotions() {
  orca::AnimMotions::registerMotion("orcaSwim", orcaSwim,
                                    {"amplitude", "finAmplitude", "bend", "steer", "cycles"});
}

}  // namespace game::art
