// The 2D physics backend: a System that keeps a Box2D world in step with the scene's 2D
// colliders and bodies, steps it at the fixed step and sends the 2D trigger and collision
// callbacks. It runs the same with and without a window. Positions are in world units;
// `unitsPerMeter` of them make one Box2D metre (100 suits pixel-sized UI space).
#pragma once
#include <memory>

#include "engine/core/system.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace orca {

class Engine;

class Physics2DWorld final : public System {
 public:
  explicit Physics2DWorld(float unitsPerMeter = 100.0f);
  ~Physics2DWorld() override;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  static Physics2DWorld* current();
  static Physics2DWorld& ensure(Engine& engine);

  void physicsStep(float dt) override;

  vec2 gravity() const;
  void setGravity(vec2 g);
  float unitsPerMeter() const;

  // Called by the components.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& b);
  void removeBody(Rigidbody2D& b);
  Rigidbody2D* bodyOf(const Collider2D& c) const;
  vec2 velocity(const Rigidbody2D& b) const;
  void setVelocity(Rigidbody2D& b, vec2 v);
  float angularVelocity(const Rigidbody2D& b) const;
  void setAngularVelocity(Rigidbody2D& b, float degreesPerSecond);
  void addForce(Rigidbody2D& b, vec2 force, ForceMode2D mode);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace orca
