/*
 * Start schedules the removal after lifeTime, and a collision with any object asks for it without
 * delay.
 */
#include "game/combat/Bullet.hpp"

#include "engine/physics/collision.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void Bullet::start() { orca::engine().destroy(&gameObject(), lifeTime); }

void Bullet::onCollisionEnter(orca::Collision&) { orca::engine().destroy(&gameObject()); }

void describe_Bullet() { orca::describe<Bullet>("Bullet").field<&Bullet::lifeTime>("lifeTime"); }

}  // namespace game
