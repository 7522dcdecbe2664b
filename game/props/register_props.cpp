/*
 * Gathers the props' registrations into one call, which registerGame makes among those of the
 * other subsystems. Two texture generators go to the asset system first, then one describe
 * function runs for each component class. A describe function publishes its class under a string
 * name together with the fields and ops it lists.
 */
#include "game/props/register_props.hpp"

#include "game/props/AutoAddForce.hpp"
#include "game/props/AutoRotate.hpp"
#include "game/props/AutoSetRotation.hpp"
#include "game/props/BoatSimulator.hpp"
#include "game/props/cardooropen.hpp"
#include "game/props/CarLights.hpp"
#include "game/props/carstop.hpp"
#include "game/props/changeskybox.hpp"
#include "game/props/Cloth.hpp"
#include "game/props/cloud_behav.hpp"
#include "game/props/cloud_self.hpp"
#include "game/props/Collisions.hpp"
#include "game/props/CollisionStay.hpp"
#include "game/props/DeActivator.hpp"
#include "game/props/doorclose.hpp"
#include "game/props/dooropening.hpp"
#include "game/props/DynamicLightsActivator.hpp"
#include "game/props/elevator.hpp"
#include "game/props/GarageDoorController.hpp"
#include "game/props/keypick.hpp"
#include "game/props/LightActivator.hpp"
#include "game/props/lockeddoor.hpp"
#include "game/props/Lookat.hpp"
#include "game/props/LookAtCamera.hpp"
#include "game/props/MainDoor.hpp"
#include "game/props/morduedoor.hpp"
#include "game/props/prop_art.hpp"
#include "game/props/rug_art.hpp"
#include "game/props/revolveingg.hpp"
#include "game/props/rigi.hpp"
#include "game/props/rigizero.hpp"
#include "game/props/rotate.hpp"
#include "game/props/rotation.hpp"
#include "game/props/TaskZone.hpp"
#include "game/props/truckload.hpp"
#include "game/props/tyrebrust.hpp"
#include "game/props/Unparent.hpp"
#include "game/props/WheelRotation.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_props() {
  // Hands over a function, not a finished picture: the 320 × 282 card is drawn inside makeKeycaps.
  art::registerPropArt();
  // The rug generator reads its size and two colours from the asset's spec. The size defaults to
  // 128 and must lie in 8..1024, so a size of 4 is reported as an error on the spec.
  art::registerRugArt();
  // The describe calls run in alphabetical order, ignoring case. A new prop needs both its header
  // above and its call in this list.
  describe_AutoAddForce();
  describe_AutoRotate();
  describe_AutoSetRotation();
  describe_BoatSimulator();
  describe_cardooropen();
  describe_CarLights();
  describe_carstop();
  describe_changeskybox();
  describe_Cloth();
  describe_cloud_behav();
  describe_cloud_self();
  describe_Collisions();
  describe_CollisionStay();
  describe_DeActivator();
  describe_doorclose();
  describe_dooropening();
  describe_DynamicLightsActivator();
  describe_elevator();
  describe_GarageDoorController();
  describe_keypick();
  describe_LightActivator();
  describe_lockeddoor();
  describe_Lookat();
  describe_LookAtCamera();
  describe_MainDoor();
  describe_morduedoor();
  describe_revolveingg();
  describe_rigi();
  describe_rigizero();
  describe_rotate();
  describe_rotation();
  describe_TaskZone();
  describe_truckload();
  describe_tyrebrust();
  describe_Unparent();
  describe_WheelRotation();
}

}  // namespace game
