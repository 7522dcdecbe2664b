// Pictures of the combat arenas' moves for looking at by eye (not part of the suite): Shellback
// riding the grey whale with its whirl spinning, Reefclaw aiming with the crosshair up, the
// selection's page of how to play them. Run them with
//   ORCA_SHOTS=/some/dir test_e2e --gtest_also_run_disabled_tests --gtest_filter='CombatPictures.*'
#include <gtest/gtest.h>

#include "tests/e2e/game_window.hpp"

#include <cstdlib>
#include <string>

#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_system.hpp"
#include "game/combat/MountLegacyC.hpp"
#include "game/combat/SwitchAimModeC.hpp"
#include "game/level/GameManager.hpp"

namespace {

struct CombatPictures : orca::testing::GameWindow {
  // Loads a fight for the chosen giant and presses OK on its description.
  orca::GameObject& startFight(const char* scene, int giant, const char* name) {
    orca::Prefs::setInt("openlevel", 5);
    orca::Prefs::setInt("key", 5);
    orca::Prefs::setInt("PlayerSelect", giant);
    EXPECT_TRUE(engine->loadSceneNow(scene));
    play(6.2);
    game::GameManager::Instance->StartOK();
    play(0.2);
    return *engine->find(name);
  }
};

TEST_F(CombatPictures, DISABLED_ShellbackRidesTheWhaleAndSpinsAWhirl) {
  orca::GameObject& giant = startFight("GodzillaLevel", 0, "Shellback");
  engine->find("Greywhale")->getComponent<game::MountLegacyC>()->GetOn(giant);
  play(1.0);
  giant.getComponent<orca::AttackTrigger>()->Skill(2);
  play(0.25);
  keep("harbour_whale_whirl.png");
}

TEST_F(CombatPictures, DISABLED_ReefclawAimsWithTheCrosshair) {
  orca::GameObject& giant = startFight("HulkLevel", 1, "Reefclaw");
  giant.getComponent<game::SwitchAimModeC>()->SwitchAim();
  play(1.5);
  giant.getComponent<orca::AttackTrigger>()->Attack();
  play(0.4);
  keep("reef_aiming.png");
}

TEST_F(CombatPictures, DISABLED_TheHowToPlayPage) {
  ASSERT_TRUE(engine->loadSceneNow("characterselection"));
  play(0.5);
  engine->activeScene().findPath("Canvas/Panel/Fighters")->setActive(false);
  engine->activeScene().findPath("Canvas/Panel/HowToPlay")->setActive(true);
  play(0.5);
  keep("how_to_play.png");
}

}  // namespace
