// Box2D backend of Physics2DWorld, internal to engine/physics: the records behind 2D
// colliders and bodies and the Box2D objects they own.
#pragma once
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_events.hpp"
#include "engine/physics/physics2d_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace orca::phys {

// A transform as the plane sees it: position, turn about z (radians), scale.
struct Pose2D {
  vec2 position{0};
  float angle = 0;
  vec2 scale{1};
  bool operator==(const Pose2D&) const = default;
};
Pose2D pose2DOf(const Transform& t);

struct Body2DRec;

struct Collider2DRec {
  Collider2D* collider = nullptr;
  uint64_t id = 0;
  Body2DRec* body = nullptr;
  b2Body* own = nullptr;  // the static body of a collider without a 2D body
  b2Fixture* fixture = nullptr;
  Shape2D desc;
  Pose2D pose;      // the collider's transform when last placed
  Pose2D relative;  // a body member's place in its body
  bool trigger = false;
  size_t slot = 0;
};

struct Body2DRec {
  Rigidbody2D* rb = nullptr;
  b2Body* body = nullptr;
  std::vector<Collider2DRec*> members;
  Pose2D pose;
  // Settings as last applied.
  RigidbodyType2D type = RigidbodyType2D::Static;
  bool simulated = true, freezeRotation = false;
  float mass = -1, linearDrag = -1, angularDrag = -1, gravityScale = -1;
  bool massDirty = true;
  size_t slot = 0;
};

}  // namespace orca::phys

namespace orca {

struct Physics2DWorld::Impl {
  explicit Impl(float unitsPerMeter);
  ~Impl();

  phys::Collider2DRec& addCollider(Collider2D& c);
  void place(phys::Collider2DRec& r);
  void detach(phys::Collider2DRec& r);
  void makeFixture(phys::Collider2DRec& r);
  phys::Body2DRec* ownerFor(const Collider2D& c) const;
  phys::Pose2D relativeTo(const phys::Body2DRec& b, const phys::Pose2D& p) const;
  phys::Body2DRec& addBody(Rigidbody2D& rb);
  void removeBody(phys::Body2DRec& b);
  void applySettings(phys::Body2DRec& b);
  void sync();
  void syncCollider(phys::Collider2DRec& r);
  void writeBack(phys::Body2DRec& b);
  void collectTouches();
  void deliver();
  void sendExit(const phys::Touch<Collider2D>& t, const Collider2D* leaving, GameObject* leavingBody);

  b2Vec2 toBox(vec2 v) const { return {v.x * perUnit, v.y * perUnit}; }
  vec2 fromBox(b2Vec2 v) const { return {v.x / perUnit, v.y / perUnit}; }

  float perUnit;  // Box2D metres per world unit
  vec2 gravity{0, -9.81f};
  b2World world;
  std::vector<std::unique_ptr<phys::Collider2DRec>> colliders;
  std::vector<std::unique_ptr<phys::Body2DRec>> bodies;
  phys::PairTracker<Collider2D> tracker;
  phys::PairTracker<Collider2D>::Diff diff;
  std::vector<phys::Touch<Collider2D>> touching;
};

}  // namespace orca
