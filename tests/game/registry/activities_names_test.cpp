// The drag-and-drop activities, bars, walkers and sound triggers are registered under their
// exact names.
#include <gtest/gtest.h>

#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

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
  orca::Engine engine;
  app::Options options;
  options.headless = true;
  options.dataDir = ":memory:";
  options.contentDir = ORCA_CONTENT_DIR;
  app::setupEngine(engine, options);
  game::registerGame();
  for (const char* name : kActivityComponents)
    EXPECT_NE(orca::TypeRegistry::get().find(name), nullptr) << "component " << name;
}

}  // namespace
