// The doors, vehicles, motion props, control toggles and the car kit are registered under their
// exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kPropsAndToggles[] = {
    // Doors, keys and the lift.
    "doorclose", "lockeddoor", "dooropening", "GarageDoorController", "keypick", "MainDoor", "morduedoor", "elevator",
    // Vehicles.
    "BoatSimulator", "carstop", "cardooropen", "rigi", "rigizero", "truckload", "tyrebrust", "WheelRotation",
    "CarLights",
    // Motion and trigger props.
    "LightActivator", "DynamicLightsActivator", "DeActivator", "changeskybox", "Cloth", "CollisionStay", "Collisions",
    "revolveingg", "rotate", "rotation", "AutoRotate", "AutoSetRotation", "AutoAddForce", "LookAtCamera", "Lookat",
    "Unparent", "cloud_self", "cloud_behav",
    // Control toggles and tips.
    "controloff", "offcontroll", "vcontroloff", "mobc", "controlsoff", "help", "setoff", "skipbutton",
    "buttonCounter", "ShowTip", "switchcontrols", "ControlsShift", "ControlObjectives",
    // The car kit and the cloth sheet.
    "CarController", "CarButton", "CarControls", "SteeringWheel", "ClothSheet",
};

TEST(VehiclesNames, EveryPropToggleAndCarKitClassIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kPropsAndToggles) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
}

}  // namespace
