// Bullet backend of PhysicsWorld: what code asks of a body between steps: velocities read and
// written, and forces, torques and impulses in their four modes.
#include "engine/physics/bullet_world.hpp"

namespace orca {

using namespace phys;

void PhysicsWorld::addBody(Rigidbody& b) {
  // A body that already has a record is left alone, so a repeated call does not register it twice.
  if (!b.rec) impl_->addBody(b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.rec) impl_->removeBody(*b.rec);
}

// Without a record the stored value stands in. removeBody saves the velocity there and addBody
// restores it, so it survives leaving the world.
vec3 PhysicsWorld::velocity(const Rigidbody& b) const {
  return b.rec ? glmv(b.rec->body->getLinearVelocity()) : b.storedVelocity;
}

void PhysicsWorld::setVelocity(Rigidbody& b, vec3 v) {
  if (!b.rec) {
    b.storedVelocity = v;
    return;
  }
  // The factor is 0 on frozen axes: with X frozen, (3,2,0) becomes (0,2,0).
  b.rec->body->setLinearVelocity(bt(v) * b.rec->body->getLinearFactor());
}

vec3 PhysicsWorld::angularVelocity(const Rigidbody& b) const {
  return b.rec ? glmv(b.rec->body->getAngularVelocity()) : b.storedAngularVelocity;
}

void PhysicsWorld::setAngularVelocity(Rigidbody& b, vec3 w) {
  if (!b.rec) {
    b.storedAngularVelocity = w;
    return;
  }
  b.rec->body->setAngularVelocity(bt(w) * b.rec->body->getAngularFactor());
}

void PhysicsWorld::addForce(Rigidbody& b, vec3 force, ForceMode mode) {
  if (!b.rec || b.rec->kinematic) return;
  btRigidBody& body = *b.rec->body;
  btVector3 f = bt(force);
  // Takes the mass Bullet is using, which can differ from the component's mass when that is too
  // small or not yet applied. An inverse mass of 0 gives 0 instead of a division by zero.
  float mass = body.getInvMass() > 0 ? 1.0f / body.getInvMass() : 0.0f;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again, so it cancels out: an acceleration of 2 on mass 4
      // becomes a force of 8 and changes velocity by 2 per second.
      body.applyCentralForce(f * mass);
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(f * mass);
      break;
  }
}

void PhysicsWorld::addTorque(Rigidbody& b, vec3 torque, ForceMode mode) {
  if (!b.rec || b.rec->kinematic) return;
  btRigidBody& body = *b.rec->body;
  btVector3 t = bt(torque);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
      // Inertia is bypassed by changing the spin directly. One call adds one step's worth at once:
      // 10 about an axis with a step of 0.02 adds 0.2.
      body.setAngularVelocity(body.getAngularVelocity() + t * impl_->lastDt * body.getAngularFactor());
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
}

void PhysicsWorld::addForceAtPosition(Rigidbody& b, vec3 force, vec3 position, ForceMode mode) {
  if (!b.rec || b.rec->kinematic) return;
  btRigidBody& body = *b.rec->body;
  btVector3 f = bt(force);
  // The lever arm in world space, from the centre of mass to the point. A push exactly at the
  // centre turns nothing.
  btVector3 rel = bt(position) - body.getCenterOfMassPosition();
  float mass = body.getInvMass() > 0 ? 1.0f / body.getInvMass() : 0.0f;
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      // The mass cancels out only for the linear part; the turning part still depends on the
      // body's inertia.
      body.applyForce(f * mass, rel);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(f * mass, rel);
      break;
  }
}

}  // namespace orca
