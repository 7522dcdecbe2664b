/*
 * Gathers the kit's describe functions into one call that fills the type registry.
 */
#include "engine/kits/combat/register_combat_kit.hpp"

#include "engine/kits/combat/AiModeSet.hpp"
#include "engine/kits/combat/BombHit.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/enemy_ai.hpp"
#include "engine/kits/combat/follow_camera.hpp"
#include "engine/kits/combat/friend_ai.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/kits/combat/third_person_controller.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_combat_kit() {
  // EnemyAI's attackMode holds AiModeSet records and BulletStatus has a BombHit field, so these
  // two must stay ahead of the components; a new record type belongs here too.
  describe_AiModeSet();
  describe_BombHit();
  describe_AttackTrigger();
  describe_BulletStatus();
  describe_EnemyAI();
  describe_FollowCamera();
  describe_FriendAI();
  describe_Status();
  describe_ThirdPersonController();
}

}  // namespace orca
