#include "game/creatures/register_creatures.hpp"

#include "game/creatures/AxisOption.hpp"
#include "game/creatures/beast_mesh.hpp"
#include "game/creatures/DownRaycast.hpp"
#include "game/creatures/FishFlee.hpp"
#include "game/creatures/Joystick.hpp"
#include "game/creatures/OrcaCharacter.hpp"
#include "game/creatures/OrcaUserController.hpp"
#include "game/creatures/PlayerDamage.hpp"
#include "game/creatures/Upraycast.hpp"
#include "game/creatures/creature_mesh.hpp"
#include "game/creatures/person_mesh.hpp"
#include "game/creatures/creature_motion.hpp"
#include "game/creatures/destroyboat.hpp"
#include "game/creatures/down.hpp"
#include "game/creatures/fishhealth.hpp"
#include "game/creatures/increasehealth.hpp"
#include "game/creatures/tankdamage.hpp"
#include "game/creatures/up.hpp"

namespace game {

// Enumerations first: the component fields that use them name their types.
void register_creatures() {
  describe_AxisOption();
  describe_DownRaycast();
  describe_FishFlee();
  describe_Joystick();
  describe_OrcaCharacter();
  describe_OrcaUserController();
  describe_PlayerDamage();
  describe_Upraycast();
  describe_destroyboat();
  describe_down();
  describe_fishhealth();
  describe_increasehealth();
  describe_tankdamage();
  describe_up();
  art::registerBeastMeshes();
  art::registerCreatureMeshes();
  art::registerPersonMesh();
  art::registerCreatureMotions();
}

}  // namespace game
