/*
 * Moves its own object a little each frame according to cutSceneType. start may replace Target
 * with the object tagged Player, and update then applies one kind of motion. The forward, slerp
 * and rotateAround kinds read Target, so it must be set for them.
 */
#include "game/level/LevelStartCutscene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

using orca::vec3;

namespace {

// Spherical blend of two positions: the direction turns at an even rate and the length
// changes linearly; t is clamped to 0..1.
vec3 slerpPositions(vec3 from, vec3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float la = glm::length(from), lb = glm::length(to);
  // A vector of almost no length has no direction to turn, so the blend is a straight line.
  if (la < 1e-6f || lb < 1e-6f) return glm::mix(from, to, t);
  vec3 a = from / la, b = to / lb;
  // Rounding can push the dot product just past 1, where acos gives no number.
  float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  // Positions count as vectors from the world origin. From (2,0,0) to (0,4,0) at t 0.5 the
  // direction turns 45 of 90 degrees and the length is 3, giving about (2.12, 2.12, 0).
  float length = la + (lb - la) * t;
  // Nearly equal directions give a cross product too small to serve as an axis.
  if (angle < 1e-5f) return glm::normalize(glm::mix(a, b, t)) * length;
  vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {  // opposite directions: turn about any perpendicular
    // The x axis serves unless the direction lies close to it; then y is used, so the cross
    // product is not zero.
    axis = glm::cross(a, std::abs(a.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0));
  }
  return glm::angleAxis(angle * t, glm::normalize(axis)) * a * length;
}

}  // namespace

void LevelStartCutscene::start() {
  orca::GameObject* player = orca::engine().findWithTag("Player");
  if (player && UsePlayerTarget) Target = player;
  if (cutSceneType == CutSceneType::Animated) orca::must(gameObject().getComponent<orca::Animator>()).setEnabled(true);
}

bool LevelStartCutscene::farFromTarget() const {
  return glm::distance(transform().position(), Target->transform().position()) > StopDistance;
}

void LevelStartCutscene::update() {
  // A share of the remaining way, not a distance: Speed 1 and a frame of 0.02 s give 0.002, so the
  // motion slows as it nears its goal.
  float f = Speed * 0.1f * orca::engine().time.deltaTime;
  float clamped = std::clamp(f, 0.0f, 1.0f);
  orca::Transform& t = transform();
  switch (cutSceneType) {
    case CutSceneType::lerpFwd:
      if (farFromTarget()) t.setPosition(glm::mix(t.position(), Target->transform().position(), clamped));
      break;
    case CutSceneType::lerpBwd:
      // The first child moves along with its parent, so this goal keeps its distance and the
      // camera goes on backing away.
      t.setPosition(glm::mix(t.position(), orca::must(t.child(0)).position(), clamped));
      break;
    case CutSceneType::slerp:
      if (farFromTarget()) t.setPosition(slerpPositions(t.position(), Target->transform().position(), f));
      break;
    case CutSceneType::rotateAround:
      t.rotateAround(Target->transform().position(), orca::math::kUp, Speed * 10.0f * orca::engine().time.deltaTime);
      break;
    case CutSceneType::none:
    case CutSceneType::Animated:
      break;
  }
}

void describe_LevelStartCutscene() {
  using C = LevelStartCutscene;
  orca::describe<C>("LevelStartCutscene")
      .field<&C::cutSceneType>("cutSceneType")
      .field<&C::Target>("Target")
      .field<&C::Speed>("Speed")
      .field<&C::StopDistance>("StopDistance")
      .field<&C::UsePlayerTarget>("UsePlayerTarget")
      .field<&C::UseLookAt>("UseLookAt")
      .field<&C::IsSkipAble>("IsSkipAble")
      .field<&C::offset>("offset");
}

}  // namespace game
