// Bullet backend of RaycastVehicle: each vehicle is a btRaycastVehicle action on its body's
// btRigidBody. Its suspension rays see solid colliders only, never its own chassis, and follow
// the world's ignored layers and pairs. A vehicle whose body leaves the world is taken out of it
// before the body goes and rebuilt, with its controls, when the body is back.
#include <algorithm>

#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

namespace {

// Starts at 1 because id 0 means no vehicle, and find turns it away.
uint64_t nextVehicleId = 1;

class VehicleRays final : public btVehicleRaycaster {
 public:
  VehicleRays(const PhysicsWorld::Impl& w, const btCollisionObject& chassis) : world_(w), chassis_(chassis) {}

  // Returns the object hit, or null when the ray meets nothing. The fraction runs from 0 at the
  // start of the ray to 1 at its end.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Closest final : btCollisionWorld::ClosestRayResultCallback {
      Closest(const VehicleRays& r, const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b), rays(r) {}
      // Replaces Bullet's group and mask test. Without the chassis check a wheel's ray could hit
      // the body it hangs from; the contact response check leaves out triggers.
      bool needsCollision(btBroadphaseProxy* p) const override {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o != &rays.chassis_ && o->hasContactResponse() && rays.world_.objectsMayPair(&rays.chassis_, o);
      }
      const VehicleRays& rays;
    } closest(*this, from, to);
    world_.world.rayTest(from, to, closest);
    if (!closest.hasHit()) return nullptr;
    result.m_hitPointInWorld = closest.m_hitPointWorld;
    result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
    result.m_distFraction = closest.m_closestHitFraction;
    return const_cast<btCollisionObject*>(closest.m_collisionObject);
  }

 private:
  const PhysicsWorld::Impl& world_;
  const btCollisionObject& chassis_;
};

PhysicsWorld::Impl* worldImpl(PhysicsWorld* w) { return &w->impl(); }

VehicleRec* find(uint64_t id) {
  PhysicsWorld* w = PhysicsWorld::current();
  return w && id ? worldImpl(w)->vehicleFor(id) : nullptr;
}

bool inRange(const VehicleRec* v, int wheel) {
  return v && wheel >= 0 && wheel < static_cast<int>(v->wheels.size());
}

}  // namespace

VehicleRec* PhysicsWorld::Impl::vehicleFor(uint64_t id) const {
  for (auto& v : vehicles)
    if (v->id == id) return v.get();
  return nullptr;
}

// Needs a body with a live record. Wheels are added in the order of v.wheels, so an index means
// the same wheel in the controls and in Bullet.
void PhysicsWorld::Impl::attachVehicle(VehicleRec& v) {
  BodyRec& b = *v.rb->rec;
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = v.tuning.suspensionStiffness;
  t.m_suspensionCompression = v.tuning.dampingCompression;
  t.m_suspensionDamping = v.tuning.dampingRelaxation;
  t.m_frictionSlip = v.tuning.frictionSlip;
  // Bullet takes the travel in centimetres: 0.3 becomes 30.
  t.m_maxSuspensionTravelCm = v.tuning.maxTravel * 100.0f;
  v.rays = std::make_unique<VehicleRays>(*this, *b.body);
  v.vehicle = std::make_unique<btRaycastVehicle>(t, b.body.get(), v.rays.get());
  v.vehicle->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
  for (const WheelSetup& w : v.wheels) {
    btWheelInfo& info = v.vehicle->addWheel(bt(w.connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            w.suspensionRest, w.radius, t, w.steered);
    // The roll influence is not part of Bullet's tuning struct, so it is set on each wheel.
    info.m_rollInfluence = v.tuning.rollInfluence;
  }
  world.addAction(v.vehicle.get());
  v.attached = &b;
}

void PhysicsWorld::Impl::detachVehicle(VehicleRec& v) {
  // The world and the vehicle hold plain pointers, so the action leaves the world first, then the
  // vehicle goes, then the ray caster it uses.
  if (v.vehicle) world.removeAction(v.vehicle.get());
  v.vehicle.reset();
  v.rays.reset();
  v.attached = nullptr;
}

// The vehicle's record stays in the list with its controls, which lets prepareVehicles rebuild it
// once the Rigidbody has a record again.
void PhysicsWorld::Impl::dropVehiclesOf(const BodyRec& b) {
  for (auto& v : vehicles)
    if (v->attached == &b) detachVehicle(*v);
}

void PhysicsWorld::Impl::prepareVehicles() {
  for (auto& v : vehicles) {
    BodyRec* body = v->rb ? v->rb->rec : nullptr;
    // Differs when the body has left, come back or gained a new record. In each case the old
    // Bullet vehicle goes, and a new one is made only if there is a body to stand on.
    if (body != v->attached) {
      detachVehicle(*v);
      if (body) attachVehicle(*v);
    }
    if (!v->vehicle) continue;
    for (int i = 0; i < static_cast<int>(v->wheels.size()); ++i) {
      // The setters only store values; they reach Bullet here, so a rebuilt vehicle gets its
      // controls back at once. Steering is kept in degrees, and 90 is passed on as about 1.571
      // radians.
      v->vehicle->applyEngineForce(v->engine[i], i);
      v->vehicle->setBrake(v->brake[i], i);
      v->vehicle->setSteeringValue(glm::radians(v->steering[i]), i);
    }
  }
}

RaycastVehicle::~RaycastVehicle() { destroy(); }

// Replaces any vehicle this object already had. True means that the record exists; the Bullet
// vehicle itself waits until the body has a record, and until then wheel and forwardSpeed return
// defaults.
bool RaycastVehicle::create(Rigidbody& body, const VehicleTuning& tuning, const std::vector<WheelSetup>& wheels) {
  destroy();
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return false;
  auto v = std::make_unique<VehicleRec>();
  v->id = nextVehicleId++;
  v->rb = &body;
  v->tuning = tuning;
  v->wheels = wheels;
  v->engine.assign(wheels.size(), 0.0f);
  v->brake.assign(wheels.size(), 0.0f);
  v->steering.assign(wheels.size(), 0.0f);
  id_ = v->id;
  PhysicsWorld::Impl& impl = *worldImpl(w);
  impl.vehicles.push_back(std::move(v));
  impl.prepareVehicles();
  return true;
}

// The id is cleared even when no world is left, so calling this again does nothing. The Bullet
// side is detached before the record that owns it is erased.
void RaycastVehicle::destroy() {
  VehicleRec* v = find(id_);
  id_ = 0;
  if (!v) return;
  PhysicsWorld::Impl& impl = *worldImpl(PhysicsWorld::current());
  impl.detachVehicle(*v);
  std::erase_if(impl.vehicles, [&](auto& p) { return p.get() == v; });
}

bool RaycastVehicle::exists() const { return find(id_) != nullptr; }

int RaycastVehicle::wheelCount() const {
  VehicleRec* v = find(id_);
  return v ? static_cast<int>(v->wheels.size()) : 0;
}

void RaycastVehicle::setEngineForce(int wheel, float force) {
  if (VehicleRec* v = find(id_); inRange(v, wheel)) v->engine[wheel] = force;
}

void RaycastVehicle::setBrake(int wheel, float brake) {
  // A negative brake is stored as 0, and an unknown vehicle or wheel index is ignored.
  if (VehicleRec* v = find(id_); inRange(v, wheel)) v->brake[wheel] = std::max(0.0f, brake);
}

void RaycastVehicle::setSteering(int wheel, float degrees) {
  if (VehicleRec* v = find(id_); inRange(v, wheel)) v->steering[wheel] = degrees;
}

WheelPose RaycastVehicle::wheel(int wheel) const {
  VehicleRec* v = find(id_);
  if (!inRange(v, wheel) || !v->vehicle) return {};
  btWheelInfo& info = v->vehicle->getWheelInfo(wheel);
  bool contact = info.m_raycastInfo.m_isInContact;  // the transform update below clears it
  v->vehicle->updateWheelTransform(wheel, false);
  // Put back so that a second call before the next step still reports the contact found by the
  // suspension ray.
  info.m_raycastInfo.m_isInContact = contact;
  const btTransform& t = info.m_worldTransform;
  return {glmv(t.getOrigin()), glmq(t.getRotation()), contact};
}

float RaycastVehicle::forwardSpeed() const {
  VehicleRec* v = find(id_);
  if (!v || !v->vehicle) return 0.0f;
  // From km/h to metres per second: 36 gives 10. Bullet's figure is negative when the body moves
  // backwards.
  return v->vehicle->getCurrentSpeedKmHour() / 3.6f;
}

}  // namespace orca
