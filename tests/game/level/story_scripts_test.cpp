// The story levels' scripts on the level bench: the dance game's cues and lives, the drill's
// armed buttons, the pick-up panel's task names, the goggles' cooldown, and the distance rules
// of the chasers and the trap.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/outcome/Lvl7scr.hpp"
#include "game/level/outcome/cageon.hpp"
#include "game/level/outcome/forcePT.hpp"
#include "game/level/outcome/gogles.hpp"
#include "game/level/outcome/inventory.hpp"
#include "game/level/outcome/teachercaught.hpp"
#include "game/level/outcome/teachercaught11.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game {
namespace {

using testing::LevelScene;

// Adds two shortcuts for building scripts and their parts on a running level.
struct StoryScripts : LevelScene {
  // The script is returned before any frame has run, so a test can fill its fields before it
  // starts.
  template <class T>
  T* script(const std::string& name = "Script") {
    return make(name)->addComponent<T>();
  }
  // Returns a reference of the kind the scripts' fields hold, so a part can be assigned or pushed
  // directly; its name lets text() and active() find it later.
  template <class T>
  orca::Ref<T> part(const std::string& name) {
    return make(name)->addComponent<T>();
  }
};

TEST_F(StoryScripts, TheDanceGameCuesEveryFourSecondsAfterThreeAndCountsRightAndWrongMoves) {
  playLevel(1);
  auto* dance = script<Lvl7scr>();
  // The order matters: button i belongs to the move dance0 to dance3 with the same number.
  for (int i = 0; i < 4; ++i) dance->buttons.push_back(part<orca::Image>("Move" + std::to_string(i)));
  dance->livesnscore = {part<orca::Text>("Lives"), part<orca::Text>("Score")};
  seconds(2.9);
  EXPECT_FALSE(dance->canpress);
  seconds(0.2);  // 3.1 s: the first cue
  ASSERT_TRUE(dance->canpress);
  // The cued button is fully opaque while the others are dimmed to 120 of 255, about 0.47.
  EXPECT_FLOAT_EQ(dance->buttons[dance->currentval]->color.a, 1.0f);
  EXPECT_NEAR(dance->buttons[(dance->currentval + 1) % 4]->color.a, 120.0f / 255.0f, 1e-6f);
  // The test reads which move is cued instead of assuming one, then makes exactly that move.
  const int right = dance->currentval;
  (right == 0 ? dance->dance0() : right == 1 ? dance->dance1() : right == 2 ? dance->dance2() : dance->dance3());
  EXPECT_EQ(dance->score, 1);
  dance->dance0();  // the cue is closed: nothing counts
  // The extra move may be right or wrong for the old cue. A counted right one would make the sum 5
  // and a counted wrong one 3, so 4 proves that neither happened.
  EXPECT_EQ(dance->score + dance->lives, 1 + 3);
  seconds(3.8);  // 6.9 s
  EXPECT_FALSE(dance->canpress);
  seconds(0.2);  // 7.1 s: the second cue
  ASSERT_TRUE(dance->canpress);
  // The next move is never the cued one; the remainder wraps 3 round to 0.
  const int wrong = (dance->currentval + 1) % 4;
  (wrong == 0 ? dance->dance0() : wrong == 1 ? dance->dance1() : wrong == 2 ? dance->dance2() : dance->dance3());
  EXPECT_EQ(dance->lives, 2);
  // The texts follow the numbers only when a frame runs.
  frames(1);
  EXPECT_EQ(text("Lives"), "2");
  EXPECT_EQ(text("Score"), "1");
}

TEST_F(StoryScripts, TheDanceGameIsLostOnceWhenTheLivesRunOut) {
  playLevel(1);
  auto* dance = script<Lvl7scr>();
  // Sets the lives directly instead of playing three wrong moves.
  dance->lives = 0;
  frames(1);
  EXPECT_TRUE(dance->runonce);
  seconds(2.1);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
  dance->score = 10;  // too late: the level is decided
  frames(2);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
}

TEST_F(StoryScripts, TheDrillScoresEachArmedButtonOnceAndWinsAtAHundred) {
  playLevel(1);
  auto* drill = script<forcePT>();
  for (int i = 0; i < 4; ++i) drill->btns.push_back(part<orca::Button>("React" + std::to_string(i)));
  drill->score = part<orca::Text>("DrillScore");
  drill->drillbtns = {orca::Ref<orca::GameObject>(make("Drill"))};
  frames(1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(drill->btns[i]->interactable);
  // A press before the drill has begun must not score.
  drill->clickk(0);
  EXPECT_EQ(drill->scorevalue, 0);  // nothing armed yet
  drill->situpss();
  seconds(4.1);
  // Which button gets armed is not fixed, so the test looks for the one that can be pressed.
  int armed = -1;
  for (int i = 0; i < 4; ++i)
    if (drill->btns[i]->interactable) armed = i;
  ASSERT_GE(armed, 0);
  drill->clickk(armed);
  // The first press uses the button up, so two presses give 10 and not 20.
  drill->clickk(armed);
  EXPECT_EQ(drill->scorevalue, 10);
  EXPECT_EQ(text("DrillScore"), "10");
  // Jumps to the winning score; the next frame notices it and ends the drill.
  drill->scorevalue = 100;
  frames(1);
  EXPECT_TRUE(loggedContains("Mission Clear"));
  EXPECT_FALSE(active("Drill"));
  seconds(1.1);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
}

TEST_F(StoryScripts, ThePickUpPanelReportsItsTasksByNumber) {
  playLevel(1);
  auto* inv = script<inventory>();
  inv->bloodbowlinhand = make("BowlInHand");
  inv->cutscene = make("BowlScene");
  // Pairs each panel operation with the task number it reports. The order matters for the last
  // two: the bowl is picked up before it is set down.
  struct Case {
    void (inventory::*pick)();
    const char* task;
  } cases[] = {{&inventory::pickkey, "1"},     {&inventory::pickspear, "3"},      {&inventory::pickaxe, "5"},
               {&inventory::pickfirstaid, "7"}, {&inventory::pickfuse, "9"},       {&inventory::pickbloodbowl, "11"},
               {&inventory::dropbloodbowl, "12"}};
  for (const Case& c : cases) {
    lm->ObjectiveName = c.task;
    // A target of 99 keeps a single finished task from completing the level midway, and the reset
    // below makes each 1 come from that pick alone.
    lm->ObjectiveCount = 99;
    lm->ObjectiveCompleted = 0;
    (inv->*c.pick)();
    EXPECT_EQ(lm->ObjectiveCompleted, 1) << c.task;
  }
  EXPECT_FALSE(inv->bloodbowlinhand->activeSelf());  // set down
  EXPECT_TRUE(inv->cutscene->activeSelf());
}

// One round lasts 18 seconds: usable from 0 to 3, cooling from 3 to 18, then usable again until
// 21. The checks fall about 0.1 seconds to either side of each change.
TEST_F(StoryScripts, TheGogglesAreUsableForThreeSecondsThenCoolDownForFifteen) {
  playLevel(1);
  auto* g = script<gogles>();
  g->canv = make("GoggleCanvas");
  g->goglebtn = part<orca::Button>("GoggleButton");
  g->myparticle = make("Glow");
  frames(1);
  EXPECT_TRUE(g->goglebtn->interactable);
  seconds(2.9);
  EXPECT_TRUE(g->goglebtn->interactable);
  seconds(0.2);
  EXPECT_FALSE(g->goglebtn->interactable);
  seconds(14.8);  // 17.9 s
  EXPECT_FALSE(g->goglebtn->interactable);
  seconds(0.2);  // 18.1 s: usable again, for three seconds
  EXPECT_TRUE(g->goglebtn->interactable);
  seconds(3.0);
  EXPECT_FALSE(g->goglebtn->interactable);
}

TEST(ChaserRules, AheadIsACosineAboveFourFifthsAndTheChaseReachFollowsTheLevel) {
  const orca::vec3 forward{0, 0, 1};
  // For {0.5, 0, 1} the cosine is 1 / 1.118 = 0.89, which counts as ahead; for {0.8, 0, 1} it is 1
  // / 1.281 = 0.78, which does not.
  struct Case {
    orca::vec3 to;
    bool ahead;
  } cases[] = {{{0, 0, 3}, true}, {{0.5f, 0, 1}, true}, {{0.8f, 0, 1}, false}, {{1, 0, 0}, false}, {{0, 0, -2}, false}};
  for (const Case& c : cases) EXPECT_EQ(teachercaught::ahead(forward, c.to), c.ahead) << c.to.x;
  // Level 4 has the longer reach.
  EXPECT_EQ(teachercaught::chaseDistance(4), 7.0f);
  EXPECT_EQ(teachercaught::chaseDistance(3), 5.0f);
}

TEST(TrapRule, TheStrangerWithinAStepOfTheTrapWhileThePlayerKeepsBackIsCaught) {
  // The stranger's limit is inclusive and the player's is not: 1.0 with 3.1 is caught, while a
  // player at exactly 3.0 is too near.
  struct Case {
    float stranger, player;
    bool caught;
  } cases[] = {{1.0f, 3.1f, true}, {0.5f, 10, true}, {1.1f, 10, false}, {0.5f, 3.0f, false}, {0.5f, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(cageon::caught(c.stranger, c.player), c.caught) << c.stranger << " " << c.player;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(SecondTeacher, TheCatchDistanceFollowsTheDifficulty) {
  // Only 2, 3 and 4 are real choices, giving 2, 4 and 5; anything else, negative numbers included,
  // falls back to 2.
  struct Case {
    int difficulty;
    float distance;
  } cases[] = {{2, 2}, {3, 4}, {4, 5}, {0, 2}, {1, 2}, {5, 2}, {-3, 2}};
  for (const Case& c : cases) EXPECT_EQ(teachercaught11::catchDistance(c.difficulty), c.distance) << c.difficulty;
}

}  // namespace
}  // namespace game
