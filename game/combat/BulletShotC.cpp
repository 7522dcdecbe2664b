/*
 * Delegates preparation, flight and wall hits to the shared projectile helpers, keeping only the
 * settings and the lifetime here.
 */
#include "game/combat/BulletShotC.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/projectile_hits.hpp"

namespace game {

void BulletShotC::start() {
  // The result replaces whatever hitEffect held before, and hitWall later receives it.
  hitEffect = projectile::prepare(gameObject());
  orca::engine().destroy(&gameObject(), duration);
}

void BulletShotC::update() { projectile::fly(gameObject(), relativeDirection, Speed); }

void BulletShotC::onTriggerEnter(orca::Collider& other) {
  // Other colliders do not end the flight here.
  if (other.gameObject().compareTag("Wall")) projectile::hitWall(gameObject(), hitEffect.get());
}

void describe_BulletShotC() {
  orca::describe<BulletShotC>("BulletShotC")
      .field<&BulletShotC::Speed>("Speed")
      .field<&BulletShotC::relativeDirection>("relativeDirection")
      .field<&BulletShotC::duration>("duration")
      .field<&BulletShotC::hitEffect>("hitEffect");
}

}  // namespace game
