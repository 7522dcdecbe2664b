/*
 * Makes the creature code known to the engine in one call. The describe functions come first and
 * give reflection the names of types, fields and operations; the art functions then register
 * generated meshes and the swimming motion. It has to run before a scene that uses these names is
 * loaded.
 */
#include "game/creatures/register_creatures.hpp"

#include "game/creatures/AnomalocarisCharacterScript.hpp"
#include "game/creatures/AxisOption.hpp"
#include "game/creatures/ButtonClick.hpp"
#include "game/creatures/beast_mesh.hpp"
#include "game/creatures/DownRaycast.hpp"
#include "game/creatures/FishFlee.hpp"
#include "game/creatures/Girl2D.hpp"
#include "game/creatures/Joystick.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/creatures/NM_Patrol.hpp"
#include "game/creatures/OrcaCharacter.hpp"
#include "game/creatures/OrcaUserController.hpp"
#include "game/creatures/Player.hpp"
#include "game/creatures/PlayerDamage.hpp"
#include "game/creatures/RamDamage.hpp"
#include "game/creatures/SampleNavMesh.hpp"
#include "game/creatures/Upraycast.hpp"
#include "game/creatures/animalControllerMovement.hpp"
#include "game/creatures/creature_mesh.hpp"
#include "game/creatures/person_mesh.hpp"
#include "game/creatures/creature_mesh_land.hpp"
#include "game/creatures/creature_motion.hpp"
#include "game/creatures/destroyboat.hpp"
#include "game/creatures/down.hpp"
#include "game/creatures/fishhealth.hpp"
#include "game/creatures/increasehealth.hpp"
#include "game/creatures/navmesh.hpp"
#include "game/creatures/startNavmesh.hpp"
#include "game/creatures/tankdamage.hpp"
#include "game/creatures/up.hpp"

namespace game {

// Enumerations first: the component fields that use them name their types.
void register_creatures() {
  // The describe functions do their work only when called, so a new component needs both its
  // header above and a call here.
  describe_AnomalocarisCharacterScript();
  describe_AxisOption();
  describe_ButtonClick();
  describe_DownRaycast();
  describe_FishFlee();
  describe_Girl2D();
  describe_Joystick();
  describe_NM_MoveToDes();
  describe_NM_Patrol();
  describe_OrcaCharacter();
  describe_OrcaUserController();
  describe_Player();
  describe_PlayerDamage();
  describe_RamDamage();
  describe_SampleNavMesh();
  describe_Upraycast();
  describe_animalControllerMovement();
  describe_destroyboat();
  describe_down();
  describe_fishhealth();
  describe_increasehealth();
  describe_navmesh();
  describe_startNavmesh();
  describe_tankdamage();
  describe_up();
  // These live in the nested namespace art. They register by name as well, such as the "person"
  // mesh generator.
  art::registerBeastMeshes();
  art::registerCreatureMeshes();
  art::registerPersonMesh();
  art::registerLandMeshes();
  // Adds "orcaSwim", which an animation state machine can name only after this call.
  art::registerCreatureMotions();
}

}  // namespace game
