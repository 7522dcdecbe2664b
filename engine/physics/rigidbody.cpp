/*
 * Passes a body's calls on to the physics world, which does the simulation; the component itself
 * holds settings and a fallback state. Enabling adds the body to the world and disabling removes
 * it. Velocities go to the world when there is one and to the stored fields otherwise, while
 * forces need a world to have any effect. Position and rotation are read from and written to the
 * object's transform.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
// Looked up on each call and null when there is no world, so callers test it before use.
PhysicsWorld* world() { return PhysicsWorld::current(); }
}  // namespace

void Rigidbody::onEnable() {
  if (auto* w = world()) w->addBody(*this);
}

void Rigidbody::onDisable() {
  if (auto* w = world()) w->removeBody(*this);
}

vec3 Rigidbody::velocity() const {
  auto* w = world();
  // Getter and setter pick the same side, so without a world a velocity that was set can still be
  // read back.
  return w ? w->velocity(*this) : storedVelocity;
}

void Rigidbody::setVelocity(vec3 v) {
  if (auto* w = world())
    w->setVelocity(*this, v);
  else
    storedVelocity = v;
}

vec3 Rigidbody::angularVelocity() const {
  auto* w = world();
  return w ? w->angularVelocity(*this) : storedAngularVelocity;
}

void Rigidbody::setAngularVelocity(vec3 v) {
  if (auto* w = world())
    w->setAngularVelocity(*this, v);
  else
    storedAngularVelocity = v;
}

void Rigidbody::addForce(vec3 force, ForceMode mode) {
  // Without a world the force is dropped: unlike a velocity, it is not kept for later.
  if (auto* w = world()) w->addForce(*this, force, mode);
}

// Only the rotation is applied, so the object's scale does not change the strength of the force.
void Rigidbody::addRelativeForce(vec3 force, ForceMode mode) { addForce(transform().rotation() * force, mode); }

void Rigidbody::addTorque(vec3 torque, ForceMode mode) {
  if (auto* w = world()) w->addTorque(*this, torque, mode);
}

void Rigidbody::addRelativeTorque(vec3 torque, ForceMode mode) { addTorque(transform().rotation() * torque, mode); }

void Rigidbody::addForceAtPosition(vec3 force, vec3 position, ForceMode mode) {
  if (auto* w = world()) w->addForceAtPosition(*this, force, position, mode);
}

// Writes the transform and makes no call to the world, which picks the change up when it next
// comes into step with the scene.
void Rigidbody::movePosition(vec3 p) { transform().setPosition(p); }

void Rigidbody::moveRotation(quat r) { transform().setRotation(r); }

vec3 Rigidbody::position() const { return transform().position(); }

quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setFreezeRotation(bool freeze) {
  // Clears all three rotation bits before setting them, so a partial freeze does not survive. From
  // 20 (position Y and rotation X), clearing 112 leaves 4; freezing then gives 116, and unfreezing
  // stays at 4.
  int c = static_cast<int>(constraints) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (freeze) c |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  constraints = static_cast<RigidbodyConstraints>(c);
}

void describe_Rigidbody() {
  describeEnum<ForceMode>("ForceMode", {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
  // These numbers repeat the enum's and must change with it. The combined names are sums: 14 is
  // 2+4+8, 112 is 16+32+64 and 126 is both.
  describeEnum<RigidbodyConstraints>("RigidbodyConstraints", {{"None", 0},
                                                              {"FreezePositionX", 2},
                                                              {"FreezePositionY", 4},
                                                              {"FreezePositionZ", 8},
                                                              {"FreezeRotationX", 16},
                                                              {"FreezeRotationY", 32},
                                                              {"FreezeRotationZ", 64},
                                                              {"FreezePosition", 14},
                                                              {"FreezeRotation", 112},
                                                              {"FreezeAll", 126}});
  describe<Rigidbody>("Rigidbody")
      .field<&Rigidbody::mass>("mass")
      .field<&Rigidbody::drag>("drag")
      .field<&Rigidbody::angularDrag>("angularDrag")
      .field<&Rigidbody::useGravity>("useGravity")
      .field<&Rigidbody::isKinematic>("isKinematic")
      .field<&Rigidbody::constraints>("constraints");
}

}  // namespace orca
