// A fresh engine with a 3D and a 2D physics world, stepped one fixed step per frame, a
// component that records the physics callbacks it hears, and small scene builders.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics2d_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/support/testing.hpp"

namespace orca::testing {

// Records "enter B", "stay B", "exit B", "hit B" (collision enter), "part B" (collision exit),
// "enter2d B", "exit2d B", "hit2d B", where B is the other collider's object.
struct Recorder : Component {
  std::vector<std::string> heard;
  std::vector<Collision> hits;
  void onTriggerEnter(Collider& o) override { note("enter", o.gameObject()); }
  void onTriggerStay(Collider& o) override { note("stay", o.gameObject()); }
  void onTriggerExit(Collider& o) override { note("exit", o.gameObject()); }
  void onCollisionEnter(Collision& c) override {
    note("hit", c.gameObject());
    hits.push_back(c);
  }
  void onCollisionExit(Collision& c) override { note("part", c.gameObject()); }
  void onTriggerEnter2D(Collider2D& o) override { note("enter2d", o.gameObject()); }
  void onTriggerExit2D(Collider2D& o) override { note("exit2d", o.gameObject()); }
  void onCollisionEnter2D(Collider2D& o) override { note("hit2d", o.gameObject()); }
  void note(const char* what, GameObject& other) { heard.push_back(std::string(what) + " " + other.name); }
  int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

struct PhysicsFixture : EngineFixture {
  static constexpr float kStep = 0.02f;
  PhysicsFixture() { registerPhysics(); }
  PhysicsWorld& world = PhysicsWorld::ensure(engine);
  Physics2DWorld& world2d = Physics2DWorld::ensure(engine);

  // Frames of exactly one physics step each.
  void steps(int n) { frames(n, kStep); }

  template <class C>
  C* collider(const std::string& name, vec3 at, bool trigger = false, Transform* parent = nullptr) {
    GameObject* o = make(name, parent);
    o->transform().setPosition(at);
    C* c = o->addComponent<C>();
    c->isTrigger = trigger;
    return c;
  }
  BoxCollider* box(const std::string& name, vec3 at, vec3 size, bool trigger = false) {
    auto* c = collider<BoxCollider>(name, at, trigger);
    c->size = size;
    return c;
  }
  Rigidbody* body(Component* on, bool kinematic, bool gravity = true) {
    auto* rb = on->gameObject().addComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->useGravity = gravity;
    return rb;
  }
  Recorder* recorder(Component* on) { return on->gameObject().addComponent<Recorder>(); }
};

}  // namespace orca::testing
