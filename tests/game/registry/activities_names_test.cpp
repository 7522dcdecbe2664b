// The drag-and-drop activities, bars, walkers and sound triggers are registered under their
// exact names.
#include <gtest/gtest.h>

#include "tests/game/registry/game_registry.hpp"

namespace {

const char* const kActivityComponents[] = {
    // Drag, slots and bars.
    "DraggableImage", "SlotHandler", "PlaceInOrder", "LabeImage", "LabelImagewithVideo", "dragdrop", "MoveImage",
    "barManager", "BarScript", "buttondisable", "forbtnslidercheck", "play_anim_on_ui_button", "AnimationPlayer",
    "AnimatorPlayer", "charactertexture", "charctext", "textureforplayer", "Canvas_Script",
    // The sorting activity of the level scripts.
    "ClassificationActivity",
    // Other creatures and characters.
    "AnomalocarisCharacterScript", "animalControllerMovement", "Player", "Girl2D", "ButtonClick", "NM_MoveToDes",
    "NM_Patrol", "navmesh", "startNavmesh", "SampleNavMesh",
    // Sound triggers.
    "AudioPlayer", "HorroaudioTimer", "SoundPlayer", "footstepsinitiate",
};

TEST(ActivityNames, EveryActivityWalkerAndSoundTriggerIsDescribed) {
  auto& registry = game::testing::gameRegistry();
  for (const char* name : kActivityComponents) EXPECT_NE(registry.find(name), nullptr) << "component " << name;
}

}  // namespace
