/*
 * Drives a gun from a repeating timer started on enable; each tick makes a bullet at the muzzle
 * and pushes it forward.
 */
#include "game/combat/firebullet.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

// One schedule per gun: a gun switched off and on again keeps the schedule it has.
void firebullet::onEnable() {
  if (!isInvoking("LaunchProjectile")) invokeRepeating("LaunchProjectile", kFirstShot, kInterval);
}

void firebullet::LaunchProjectile() {
  // Holding fire skips the shot but not the timer, so after the flag clears the next shot comes on
  // the next 2-second beat.
  if (enable) return;
  orca::Transform& muzzle = attackpoint->transform();
  orca::GameObject* shot = orca::engine().instantiate(*bullet, muzzle.position(), muzzle.rotation());
  // The bullet template needs a Rigidbody on its top object, as the push is applied there.
  orca::must(shot->getComponent<orca::Rigidbody>()).addForce(muzzle.forward() * speed, orca::ForceMode::Force);
  adio->playOneShot(fire);
}

void describe_firebullet() {
  orca::describe<firebullet>("firebullet")
      .field<&firebullet::bullet>("bullet")
      .field<&firebullet::attackpoint>("attackpoint")
      .field<&firebullet::speed>("speed")
      .field<&firebullet::adio>("adio")
      .field<&firebullet::fire>("fire")
      .field<&firebullet::enable>("enable")
      .op("LaunchProjectile", &firebullet::LaunchProjectile);
}

}  // namespace game
