/*
 * Runs the describe function of each physics component in one call, so that their fields and
 * enumerations are all known to the registry afterwards. A shape names its base when it is
 * described, as SphereCollider does with Collider.
 */
#include "engine/physics/register_physics.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace orca {

void registerPhysics() {
  // The two bases first: the shapes inherit their fields.
  describe_Collider();
  describe_Collider2D();
  describe_BoxCollider();
  describe_BoxCollider2D();
  describe_CapsuleCollider();
  describe_CharacterController();
  describe_CircleCollider2D();
  describe_MeshCollider();
  // This also describes ForceMode and RigidbodyConstraints, just before the body's own fields.
  describe_Rigidbody();
  describe_Rigidbody2D();
  describe_SphereCollider();
}

}  // namespace orca
