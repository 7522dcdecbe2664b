// The 3D physics backend: a System that keeps a Bullet world in step with the scene's
// colliders and bodies, steps it at the fixed step and sends trigger and collision events
// after each step. It runs the same with and without a window. Game code uses the components
// and Physics; the methods below serve them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace orca {

class CharacterController;
class Engine;

class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The engine's world, or null when there is none (or no engine).
  static PhysicsWorld* current();
  // Adds a world to `engine` unless it has one; returns it (test and app set-up).
  static PhysicsWorld& ensure(Engine& engine);

  void physicsStep(float dt) override;
  void endFrame() override;

  // Settings.
  vec3 gravity() const;
  void setGravity(vec3 g);
  void ignoreLayerCollision(int layer1, int layer2, bool ignore);
  bool layersIgnored(int layer1, int layer2) const;
  void ignoreCollision(const Collider& a, const Collider& b, bool ignore);
  bool ignored(const Collider& a, const Collider& b) const;
  bool debugView() const;
  void setDebugView(bool on);

  // Queries.
  std::optional<RaycastHit> raycast(vec3 origin, vec3 direction, float maxDistance, int layerMask, bool triggers);
  std::vector<Collider*> overlapSphere(vec3 center, float radius, int layerMask, bool triggers);
  std::vector<DebugLine> debugLines();

  // Colliders and bodies, called by the components.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void forgetCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  Rigidbody* bodyOf(const Collider& c) const;
  Aabb bounds(const Collider& c);

  vec3 velocity(const Rigidbody& b) const;
  void setVelocity(Rigidbody& b, vec3 v);
  vec3 angularVelocity(const Rigidbody& b) const;
  void setAngularVelocity(Rigidbody& b, vec3 w);
  void addForce(Rigidbody& b, vec3 force, ForceMode mode);
  void addTorque(Rigidbody& b, vec3 torque, ForceMode mode);
  void addForceAtPosition(Rigidbody& b, vec3 force, vec3 position, ForceMode mode);

  // Character controllers: the first solid obstacle a controller meets moving by `delta`
  // from its capsule's centre `from`, and placing it after a move.
  struct SweepHit {
    float distance = 0;
    vec3 normal{0};
    Collider* collider = nullptr;
  };
  std::optional<SweepHit> sweep(const CharacterController& c, vec3 from, vec3 delta);
  void controllerMoved(CharacterController& c, vec3 velocity);

  // Solid static colliders, announced to whatever builds on level geometry (navigation)
  // without physics knowing it: `add` is called as each one takes part (and for those already
  // there) and returns an id; `remove` gets that id when it stops or stops being static solid.
  struct StaticSolid {
    const Collider* collider = nullptr;
    mat4 toWorld{1};  // the collider object's local space
    ShapeDesc shape;
  };
  void setStaticSolidHooks(std::function<uint64_t(const StaticSolid&)> add, std::function<void(uint64_t)> remove);

  // Brings the world in step with the scene before a query (transforms at most once a frame).
  void prepareQueries();

  struct Impl;
  // The Bullet side, for the backend's own files (it is opaque everywhere else).
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace orca
