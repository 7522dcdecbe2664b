/*
 * Provides rotation, angle and smoothing helpers for a left-handed frame with y up and z forward.
 * Angles are in degrees at the interface and in radians only around trigonometric calls. The
 * functions hold no state; smoothDamp keeps its velocity in a variable that the caller must
 * preserve between steps.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace orca::math {

quat angleAxis(float degrees, vec3 axis) {
  // The quaternion numbers are the usual ones; read in a left-handed frame, a positive angle
  // turns clockwise looking along the axis (forward turns to right about y).
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

quat euler(vec3 d) {
  // The rightmost factor applies first, so a vector turns about z, then x, then y. eulerAngles
  // relies on this order.
  return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

static float wrap360(float a) {
  // fmod keeps the sign, so -30 becomes 330. Adding 360 to a tiny negative can round to exactly
  // 360, which the last test maps to 0.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

vec3 eulerAngles(quat q) {
  // Decompose R = Ry * Rx * Rz from the images of the basis vectors.
  q = glm::normalize(q);
  vec3 f = q * kForward;  // = Ry Rx (0,0,1)
  vec3 u = q * kUp;
  vec3 r = q * kRight;
  // Rounding can push the value just past 1, where asin would return NaN.
  float sx = std::clamp(-f.y, -1.0f, 1.0f);  // forward tilts down for positive x (nose down)
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    // Both arguments share the factor cos x, which is positive here and cancels out.
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  } else {
    // Gimbal lock: fold z into y.
    y = std::atan2(-r.z, r.x);
    z = 0;
  }
  return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

quat unitRotation(quat q) {
  const float length = glm::length(q);
  return std::abs(length - 1.0f) < 1e-6f ? q : q / length;
}

quat lookRotation(vec3 forward, vec3 up) {
  // A direction of almost no length cannot be normalized, so it yields the identity.
  if (glm::dot(forward, forward) < 1e-12f) return quat{1, 0, 0, 0};
  vec3 f = glm::normalize(forward);
  vec3 r = glm::cross(up, f);  // left-handed: right = up x forward
  // Up is parallel to forward or zero, so another reference axis is used: up, unless forward
  // itself is nearly vertical.
  if (glm::dot(r, r) < 1e-12f) {
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  }
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: images of x, y, z
  return glm::normalize(glm::quat_cast(m));
}

quat slerp(quat a, quat b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

float angle(quat a, quat b) {
  // The absolute value treats q and -q as the same rotation; the cap keeps acos in its domain.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

quat rotateTowards(quat from, quat to, float maxDegrees) {
  float a = angle(from, to);
  if (a < 1e-6f) return to;
  // For rotations 90 degrees apart and a limit of 30, the fraction is one third.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float moveTowards(float c, float t, float d) {
  if (std::abs(t - c) <= d) return t;
  return c + (t > c ? d : -d);
}

vec3 moveTowards(vec3 c, vec3 t, float d) {
  vec3 delta = t - c;
  float len = glm::length(delta);
  if (len <= d || len == 0.0f) return t;
  return c + delta / len * d;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
// Using floor wraps negatives upward: repeat(-1, 3) gives 2. The clamp absorbs rounding at the
// ends.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  // For length 3, an input of 4 folds back to 3 - |4 - 3| = 2.
  return length - std::abs(t - length);
}

float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  // Picks the shorter way round: from 350 to 10 gives 20, and from 10 to 350 wraps to 340, then
  // becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  // Returns the target as given, since current + d may differ from it by a full turn.
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) for a critically damped spring, staying between 0 and 1 for non-negative
  // steps, however long.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits speed by limiting the distance chased; the working target moves to match, and the real
  // one stays in original for the overshoot test.
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the result has passed the real target from either side; it then lands there and the
  // velocity becomes zero.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = dt > 0 ? (out - original) / dt : 0.0f;
  }
  return out;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed) {
  // Places the target within half a turn of current, so 350 to 10 is smoothed towards 370 and the
  // result can leave 0..360.
  target = current + deltaAngle(current, target);
  return smoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

vec3 smoothDamp(vec3 c, vec3 t, vec3& v, float smoothTime, float dt, float maxSpeed) {
  // Each axis is damped alone, so maxSpeed limits components, not the vector's length.
  return {smoothDamp(c.x, t.x, v.x, smoothTime, dt, maxSpeed),
          smoothDamp(c.y, t.y, v.y, smoothTime, dt, maxSpeed),
          smoothDamp(c.z, t.z, v.z, smoothTime, dt, maxSpeed)};
}

bool approximately(vec3 a, vec3 b) {
  vec3 d = a - b;
  // Compares squared length, which amounts to a distance below 1e-5.
  return glm::dot(d, d) < 1e-10f;
}

bool approximately(float a, float b) {
  // The tolerance is relative above magnitude 1 and fixed at 1e-6 below it: near 1000 it is about
  // 0.001.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

float angle(vec3 from, vec3 to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * kRad2Deg;
}

float signedAngle(vec3 from, vec3 to, vec3 axis) {
  float a = angle(from, to);
  // Left-handed: clockwise about the axis is positive, i.e. cross(from,to) against the axis.
  float s = glm::dot(axis, glm::cross(from, to));
  // Parallel or opposite vectors have a zero cross product and keep the unsigned angle.
  return s < 0 ? -a : a;
}

}  // namespace orca::math
