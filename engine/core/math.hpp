// Vector math on GLM with the helpers gameplay code uses.
// World convention: left-handed, y up, z forward, x right; angles in degrees at every interface.
#pragma once
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace orca {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const vec3 kForward{0, 0, 1};
inline const vec3 kRight{1, 0, 0};
inline const vec3 kUp{0, 1, 0};

// A rotation of `degrees` about `axis`. Positive angles turn clockwise looking along the axis
// (about y: turning right, seen from above), as a left-handed world expects.
quat angleAxis(float degrees, vec3 axis);

// Euler angles in degrees, applied z first, then x, then y (R = Ry * Rx * Rz).
quat euler(vec3 degrees);
inline quat euler(float x, float y, float z) { return euler(vec3{x, y, z}); }
// The Euler angles of a rotation, each in [0, 360).
vec3 eulerAngles(quat q);

// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
quat lookRotation(vec3 forward, vec3 up = kUp);
// `q` made unit length; one already unit length (within 1e-6) is returned unchanged, to the bit,
// so that a rotation written out and read back stays the same.
quat unitRotation(quat q);

quat slerp(quat a, quat b, float t);
quat rotateTowards(quat from, quat to, float maxDegrees);
float angle(quat a, quat b);  // degrees between two rotations

float moveTowards(float current, float target, float maxDelta);
vec3 moveTowards(vec3 current, vec3 target, float maxDelta);
float lerp(float a, float b, float t);  // t clamped to 0..1
float inverseLerp(float a, float b, float v);
float clamp01(float v);
float repeat(float t, float length);
float pingPong(float t, float length);
float deltaAngle(float current, float target);  // shortest signed difference in degrees
float lerpAngle(float a, float b, float t);
float moveTowardsAngle(float current, float target, float maxDelta);
// Critically damped smoothing toward a target; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = 1e30f);
vec3 smoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothTime, float dt,
                float maxSpeed = 1e30f);

// Approximate equality of positions: squared distance below 1e-10.
bool approximately(vec3 a, vec3 b);
bool approximately(float a, float b);
// Signed angle in degrees from `from` to `to` about `axis`.
float signedAngle(vec3 from, vec3 to, vec3 axis);
float angle(vec3 from, vec3 to);

}  // namespace math
}  // namespace orca
