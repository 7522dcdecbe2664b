#include "engine/physics/character_controller.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {

constexpr float kGap = 0.005f;   // kept between the capsule and what it stops at
constexpr float kFacing = 0.1f;  // normals steeper than this face up (ground) or down (ceiling)
constexpr int kSlides = 4;

enum class Phase { Up, Across, Down };

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Mover {
  PhysicsWorld& world;
  const CharacterController& self;
  float groundCos;
  CollisionFlags flags = CollisionFlags::None;

  void note(vec3 n) {
    if (n.y > kFacing)
      flags = flags | CollisionFlags::Below;
    else if (n.y < -kFacing)
      flags = flags | CollisionFlags::Above;
    else
      flags = flags | CollisionFlags::Sides;
  }

  // Moves `pos` by `delta`, sliding along what it meets; returns how far it went.
  vec3 slide(vec3& pos, vec3 delta, Phase phase) {
    vec3 start = pos;
    for (int i = 0; i < kSlides; ++i) {
      float len = glm::length(delta);
      if (len < 1e-5f) break;
      auto hit = world.sweep(self, pos, delta);
      if (!hit) {
        pos += delta;
        break;
      }
      vec3 dir = delta / len;
      float travel = std::max(0.0f, hit->distance - kGap);
      pos += dir * travel;
      vec3 n = hit->normal;
      note(n);
      bool ground = n.y >= groundCos;
      if (phase == Phase::Down && ground) landed = true;
      if (phase == Phase::Up || (phase == Phase::Down && ground)) break;
      if (phase == Phase::Across && !ground) {
        blocked = true;
        // Walls and slopes too steep to climb stop the move across, whatever their tilt.
        n.y = 0;
        if (glm::length(n) < 1e-4f) break;
        n = glm::normalize(n);
      }
      vec3 rest = dir * (len - travel);
      delta = rest - n * glm::dot(rest, n);
    }
    return pos - start;
  }

  // One try at the whole move, lifted by `lift` for the way across and dropped back after.
  vec3 attempt(vec3 pos, vec3 motion, float lift, float skin) {
    flags = CollisionFlags::None;
    landed = blocked = false;
    vec3 across(motion.x, 0, motion.z);
    float up = std::max(motion.y, 0.0f);
    float raised = slide(pos, {0, up + lift, 0}, Phase::Up).y;
    slide(pos, across, Phase::Across);
    float drop = std::max(raised - up, 0.0f) + std::max(-motion.y, 0.0f);
    slide(pos, {0, -drop, 0}, Phase::Down);
    if (!landed && skin > 0) {
      // Ground just below (within the skin) still counts as standing on it.
      auto hit = world.sweep(self, pos, {0, -(skin + kGap), 0});
      if (hit && hit->normal.y > kFacing) flags = flags | CollisionFlags::Below;
      landed = hit && hit->normal.y >= groundCos;
    }
    return pos;
  }
  bool landed = false;   // ended on walkable ground
  bool blocked = false;  // something too steep stood in the way across
};

}  // namespace

CollisionFlags CharacterController::move(vec3 motion) {
  PhysicsWorld* world = PhysicsWorld::current();
  if (!world || !rec || !isActiveAndEnabled()) {
    log("CharacterController.move on '" + gameObject().path() + "': the controller is not active");
    return CollisionFlags::None;
  }
  if (!finite(motion)) {
    log("CharacterController.move on '" + gameObject().path() + "': the motion is not a finite vector");
    return CollisionFlags::None;
  }
  if (glm::length(motion) < minMoveDistance) return flags_;
  vec3 offset = center * transform().lossyScale();
  vec3 start = transform().position() + offset;
  Mover m{*world, *this, std::cos(slopeLimit * math::kDeg2Rad)};
  vec3 pos = m.attempt(start, motion, 0.0f, skinWidth);
  if (m.blocked && stepOffset > 0) {
    // Blocked on the way across: try again lifted by the step height, and keep that when it
    // ends on walkable ground further along (a step low enough to climb).
    vec3 across = glm::normalize(vec3(motion.x, 0, motion.z));
    CollisionFlags flat = m.flags;
    vec3 stepped = m.attempt(start, motion, stepOffset, skinWidth);
    if (m.landed && glm::dot(stepped - pos, across) > 1e-4f)
      pos = stepped;
    else
      m.flags = flat;
  }
  transform().setPosition(pos - offset);
  float dt = engine().time.deltaTime;
  velocity_ = dt > 0 ? (pos - start) / dt : vec3(0);
  flags_ = m.flags;
  grounded_ = hasFlag(flags_, CollisionFlags::Below);
  world->controllerMoved(*this, velocity_);
  return flags_;
}

bool CharacterController::simpleMove(vec3 speed) {
  float dt = engine().time.deltaTime;
  fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + Physics::gravity().y * dt;
  move(vec3(speed.x, fallSpeed_, speed.z) * dt);
  return grounded_;
}

ShapeDesc CharacterController::shape() const {
  ShapeDesc d;
  d.type = ShapeDesc::Type::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.direction = 1;
  return d;
}

void describe_CharacterController() {
  describeEnum<CollisionFlags>("CollisionFlags", {{"None", 0}, {"Sides", 1}, {"Above", 2}, {"Below", 4}});
  describe<CharacterController>("CharacterController")
      .base<Collider>()
      .field<&CharacterController::slopeLimit>("slopeLimit")
      .field<&CharacterController::stepOffset>("stepOffset")
      .field<&CharacterController::skinWidth>("skinWidth")
      .field<&CharacterController::minMoveDistance>("minMoveDistance")
      .field<&CharacterController::center>("center")
      .field<&CharacterController::radius>("radius")
      .field<&CharacterController::height>("height");
}

}  // namespace orca
