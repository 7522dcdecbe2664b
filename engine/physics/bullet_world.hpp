// Bullet backend of PhysicsWorld, internal to engine/physics: the records behind colliders
// and bodies, the Bullet objects they own, and the world's shared state. Nothing outside
// engine/physics includes this header.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/contact_events.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/raycast_vehicle.hpp"
#include "engine/physics/rigidbody.hpp"

namespace orca::phys {

struct Pose {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};
  bool operator==(const Pose&) const = default;
};
Pose poseOf(const Transform& t);

inline btVector3 bt(vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(quat q) { return {q.x, q.y, q.z, q.w}; }
inline vec3 glmv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline quat glmq(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform bt(vec3 p, quat q) { return btTransform(bt(q), bt(p)); }

// How a collider stands in the Bullet world.
enum class Role : uint8_t {
  None,         // no usable shape: takes no part
  Static,       // its own static object, moved only by code
  BodyChild,    // a child of its body's compound shape
  BodyTrigger,  // a trigger on a body: its own object that follows the body
  Controller,   // a character controller's own kinematic capsule
};

// Bullet collision objects carry one of these in their user index.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

struct BodyRec;

// A triangle mesh's tree of triangles, built once and shared by every collider of that mesh
// (each under a scaled shape of its own).
struct MeshTree {
  std::shared_ptr<const TriangleMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btCollisionShape> shape;  // the unscaled btBvhTriangleMeshShape
  // A tree read back from the cache folder lives in this buffer (16-byte aligned).
  void* keptTree = nullptr;
  ~MeshTree();
};
// Lets go of the trees kept for meshes used lately (for tests of the cache folder).
void forgetMeshTrees();

struct Shape {
  std::shared_ptr<const MeshTree> tree;     // under a scaled shape, for a mesh
  std::unique_ptr<btCollisionShape> shape;  // what the collision object or compound holds
  // Outer shape first, the data it stands on last.
  void reset() {
    shape.reset();
    tree.reset();
  }
  ~Shape() { reset(); }
};

struct ColliderRec {
  Collider* collider = nullptr;
  PhysicsWorld::Impl* world = nullptr;
  uint64_t id = 0;
  Role role = Role::None;
  BodyRec* body = nullptr;
  ShapeDesc desc;
  Pose pose;  // the transform as last pushed to Bullet
  Pose now;   // the transform read in this sync
  int layer = 0;
  bool trigger = false;
  bool controller = false;
  Shape shape;
  std::unique_ptr<btCollisionObject> object;  // every role but BodyChild and None
  btTransform childTransform;                 // BodyChild: placement in the body
  int child = -1;                             // BodyChild: index in the compound
  size_t slot = 0;                            // index in Impl::colliders
  vec3 velocity{0};                           // Controller: its last move
  uint64_t announced = 0;                     // Static solid: the id the geometry hook gave
};

struct BodyRec {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRec*> solids;    // the compound's children, in order
  std::vector<ColliderRec*> triggers;  // triggers that follow the body
  bool dirty = true;                   // the compound needs rebuilding
  bool fresh = true;                   // not yet placed from its transform
  // Settings as last applied.
  float mass = -1, drag = -1, angularDrag = -1;
  float warnedMass = 1;  // the unusable mass last reported
  bool useGravity = true, kinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  vec3 gravity{0};
  Pose pose;              // the transform as last synced
  vec3 preVelocity{0};    // before the current step
  float sweepRadius = 0;  // swept-sphere radius for fast motion (0: none)
  size_t slot = 0;
};

// A raycast vehicle and the controls it keeps while its body is out of the world.
struct VehicleRec {
  uint64_t id = 0;
  Ref<Rigidbody> rb;
  BodyRec* attached = nullptr;  // the body record the Bullet vehicle stands on
  VehicleTuning tuning;
  std::vector<WheelSetup> wheels;
  std::vector<float> engine, brake, steering;  // per wheel
  std::unique_ptr<btVehicleRaycaster> rays;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

// Asks the world, every step, whether a pair found by the broadphase may still meet (bodies
// turn kinematic, pairs and layers get ignored after the pair was found).
class Dispatcher final : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* c, const PhysicsWorld::Impl& w) : btCollisionDispatcher(c), world_(w) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const PhysicsWorld::Impl& world_;
};

ColliderRec* recOf(const btCollisionObject* o, int childIndex);
inline BodyRec* bodyRecOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr;
}
// The Bullet object a collider's contacts are reported on.
btCollisionObject* objectOf(const ColliderRec& r);
// Builds the shape for `desc` at `scale`; false (with `fault` set) when it cannot.
bool buildShape(const ShapeDesc& desc, vec3 scale, bool upright, Shape& out, std::string& fault);

}  // namespace orca::phys

namespace orca {

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  // Records (bullet_world.cpp).
  phys::ColliderRec& addCollider(Collider& c);
  void place(phys::ColliderRec& r);
  void detach(phys::ColliderRec& r);
  phys::BodyRec* ownerFor(const Collider& c) const;
  void eraseCollider(phys::ColliderRec& r);
  void cleanPairs(btCollisionObject* o);
  btTransform placement(const phys::ColliderRec& r) const;
  void announce(phys::ColliderRec& r);

  // Bodies (bullet_bodies.cpp).
  phys::BodyRec& addBody(Rigidbody& rb);
  void removeBody(phys::BodyRec& b);
  void rebuild(phys::BodyRec& b);
  void applySettings(phys::BodyRec& b, float dt);
  void syncBody(phys::BodyRec& b, float dt);
  void writeBack(phys::BodyRec& b);
  void stopFastMotion(phys::BodyRec& b);
  btTransform childPlacement(const phys::BodyRec& b, const phys::ColliderRec& r) const;

  // Vehicles (bullet_vehicle.cpp).
  phys::VehicleRec* vehicleFor(uint64_t id) const;
  void attachVehicle(phys::VehicleRec& v);
  void detachVehicle(phys::VehicleRec& v);
  void prepareVehicles();
  void dropVehiclesOf(const phys::BodyRec& b);

  // The step (bullet_world.cpp).
  void sync(float dt);
  void syncCollider(phys::ColliderRec& r);

  // Filtering (bullet_filter.cpp).
  bool pairAllowed(const phys::ColliderRec& a, const phys::ColliderRec& b) const;
  bool objectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;

  // Events (bullet_events.cpp).
  void collectTouches(std::vector<phys::Touch<Collider>>& out);
  Collision collisionFor(const phys::ColliderRec& self, const phys::ColliderRec& other) const;
  void deliver(phys::PairTracker<Collider>::Diff& d);
  void sendEnd(const phys::Touch<Collider>& t, const Collider* leaving, GameObject* leavingBody);

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  phys::Dispatcher dispatcher{&config, *this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btIDebugDraw> drawer;

  std::vector<std::unique_ptr<phys::ColliderRec>> colliders;
  std::vector<std::unique_ptr<phys::BodyRec>> bodies;
  std::vector<std::unique_ptr<phys::VehicleRec>> vehicles;
  vec3 gravity{0, -9.81f, 0};
  uint32_t layerIgnore[Physics::kLayerCount] = {};
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
  phys::PairTracker<Collider> tracker;
  phys::PairTracker<Collider>::Diff diff;
  std::vector<phys::Touch<Collider>> touching;
  std::function<uint64_t(const StaticSolid&)> addStaticSolid;
  std::function<void(uint64_t)> removeStaticSolid;
  float lastDt = 0.02f;
  int64_t syncedFrame = -1;
  bool needsSync = true;
  bool debugView = false;
  std::vector<DebugLine> rays;
};

}  // namespace orca
