// The mission, typed-text and fade classes, and the kits they stand on, are registered under
// their exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kComponents[] = {
    // Checkpoint missions, races, guidance.
    "CheckPointSystem", "checkpointsScript", "CheckPointsTriggerd", "countdownrace", "lap_system", "lap_ui",
    "race_triger_win_loose", "RaceDestination", "SimpleCheckpoint", "ObjectiveComplete", "ArrowPointer",
    "EventCamera", "NavigateToTarget", "MovingLookingEvent", "PlayerActivateEvent", "TeleporterC", "meanPos", "SeaMap",
    // Typed text and fades.
    "AnimateText", "typewriter", "fadein", "fadeout", "ImageFadder", "FadeInOut", "godzillafadein", "Fadercall",
    // Kits: path mover, scripted events, vehicle enter/exit.
    "PathMover", "EventActivator", "EventDialogue", "EventMoveLook", "EventWait", "EventVariable", "EventFreeze",
    "VehicleEnterExit"};

const char* const kTypes[] = {"CheckPoint", "ObjectiveTaskType", "TriggerType", "Trigger", "Dilouges",
                            "SetActiveObjects", "RideState"};

TEST(MissionNames, EveryMissionClassAndTypeIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
  for (const char* name : kTypes) EXPECT_NE(registry.findType(name), nullptr) << "type " << name;
}

}  // namespace
