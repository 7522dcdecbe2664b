/*
 * Forwards a 2D body's calls to the 2D physics world, joining it on enable and leaving it on
 * disable. Velocities fall back to the stored fields when there is no world; forces are then
 * dropped. Angular velocity is passed in degrees per second either way, so the world has to do any
 * conversion.
 */
#include "engine/physics/rigidbody2d.hpp"

#include "engine/physics/physics2d_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
Physics2DWorld* world() { return Physics2DWorld::current(); }
}  // namespace

void Rigidbody2D::onEnable() {
  if (auto* w = world()) w->addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (auto* w = world()) w->removeBody(*this);
}

vec2 Rigidbody2D::velocity() const {
  auto* w = world();
  return w ? w->velocity(*this) : storedVelocity;
}

void Rigidbody2D::setVelocity(vec2 v) {
  if (auto* w = world())
    w->setVelocity(*this, v);
  else
    storedVelocity = v;
}

float Rigidbody2D::angularVelocity() const {
  auto* w = world();
  // Reads from the same place the setter writes to, with or without a world.
  return w ? w->angularVelocity(*this) : storedAngularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (auto* w = world())
    w->setAngularVelocity(*this, degreesPerSecond);
  else
    storedAngularVelocity = degreesPerSecond;
}

void Rigidbody2D::addForce(vec2 force, ForceMode2D mode) {
  if (auto* w = world()) w->addForce(*this, force, mode);
}

void describe_Rigidbody2D() {
  describeEnum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
  describeEnum<ForceMode2D>("ForceMode2D", {{"Force", 0}, {"Impulse", 1}});
  // Only the settings are described; the record pointer and the stored velocities are run-time
  // state and stay out.
  describe<Rigidbody2D>("Rigidbody2D")
      .field<&Rigidbody2D::bodyType>("bodyType")
      .field<&Rigidbody2D::simulated>("simulated")
      .field<&Rigidbody2D::mass>("mass")
      .field<&Rigidbody2D::linearDrag>("linearDrag")
      .field<&Rigidbody2D::angularDrag>("angularDrag")
      .field<&Rigidbody2D::gravityScale>("gravityScale")
      .field<&Rigidbody2D::freezeRotation>("freezeRotation");
}

}  // namespace orca
