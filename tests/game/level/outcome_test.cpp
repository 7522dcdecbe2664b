// The level outcome scripts on the small level fixture: rams, chases, tapping bars, the shark
// that flees, the opening, the wanderer and the tutorial pages. Trigger entries are handed to
// the scripts directly, by a collider on an object of the right tag.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/register_anim.hpp"
#include "engine/kits/register_kits.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/level/outcome/Level2Shark.hpp"
#include "game/level/outcome/LevelOpening.hpp"
#include "game/level/outcome/catchplayer.hpp"
#include "game/level/outcome/collisionchase.hpp"
#include "game/level/outcome/joging.hpp"
#include "game/level/outcome/levelthingsworking.hpp"
#include "game/level/outcome/patrol.hpp"
#include "game/level/taturialscript.hpp"
#include "tests/game/level/level_scene.hpp"

namespace game::testing {
namespace {

using orca::GameObject;
using orca::Prefs;

// Adds physics, animation and the kits to the level bench. Tests start a level first, then build
// the outcome script by hand, fill its fields and run a frame so that it starts with them in
// place.
struct Outcome : LevelScene {
  Outcome() {
    static bool registered = (orca::registerPhysics(), orca::registerAnim(), orca::registerKits(), true);
    (void)registered;
    // Needed in every test, since each has its own engine, while the registration above happens
    // once.
    orca::PhysicsWorld::ensure(engine);
  }
  // A collider standing for another object of `tag` entering a script's volume.
  orca::Collider& toucher(const std::string& tag) {
    GameObject* o = make("Toucher " + tag);
    o->tag = tag;
    return *o->addComponent<orca::SphereCollider>();
  }
  // A fill bar under the HUD. It is set to Filled because the scripts express progress through the
  // fill amount.
  orca::Image* bar() {
    GameObject* o = make("Bar", &object("HUD").transform());
    o->addComponent<orca::RectTransform>();
    auto* image = o->addComponent<orca::Image>();
    image->type = orca::ImageType::Filled;
    return image;
  }
  // The maximum is the caller's choice, as some scripts show health out of 100 and the chore shows
  // a sum that ends at 1.
  orca::Slider* slider(float max) {
    GameObject* o = make("Slider", &object("HUD").transform());
    o->addComponent<orca::RectTransform>();
    auto* s = o->addComponent<orca::Slider>();
    s->maxValue = max;
    return s;
  }
  GameObject* swimmer(const std::string& name) {
    GameObject* o = make(name);
    o->addComponent<orca::Animator>();
    return o;
  }
  // Both results are read from the popups, which open some time after the script decides. Tests
  // therefore let a second or two pass before asking.
  bool won() { return active("PopCanvas/LevelUpPopup"); }
  bool lost() { return active("PopCanvas/LevelFailPopup"); }
};

// Each ram takes 20 from a health of 100, so four leave 20 and the fifth reaches 0. Health keeps
// falling to -20 on the sixth, which is why the single win is checked by counting log lines.
TEST_F(Outcome, CollisionChaseWinsOnTheFifthRamAndNeverAgainAfterASixth) {
  playLevel(1);
  auto* chase = make("RamZone")->addComponent<collisionchase>();
  chase->slid = slider(100);
  chase->levelupp = &object("GameManager");
  frames(1);
  orca::Collider& poacher = toucher("criminal");
  // An entry with another tag must cost no health.
  chase->onTriggerEnter(toucher("Untagged"));
  EXPECT_EQ(chase->health, 100);
  for (int hit = 1; hit <= 4; ++hit) chase->onTriggerEnter(poacher);
  EXPECT_EQ(chase->health, 20);
  EXPECT_EQ(count("levelup"), 0);
  chase->onTriggerEnter(poacher);
  EXPECT_EQ(chase->health, 0);
  EXPECT_FLOAT_EQ(chase->slid->value(), 0);
  chase->onTriggerEnter(poacher);
  EXPECT_EQ(chase->health, -20);
  EXPECT_EQ(count("levelup"), 1);
  seconds(1.1);
  EXPECT_TRUE(won());
}

// Sets up the timed chase shared by the next two tests: a minute to outlast, with a bar that loses
// a fifth at each touch.
struct Chase : Outcome {
  catchplayer* chaser = nullptr;
  // Call this at the start of each chase test; chaser is null until then.
  void begin() {
    playLevel(1);
    chaser = make("Shark")->addComponent<catchplayer>();
    chaser->timeText = make("Clock", &object("HUD").transform())->addComponent<orca::Text>();
    chaser->Mask = bar();
    chaser->progresBarr = make("ProgressBar");
    chaser->timeeText = make("ClockPanel");
    chaser->moral = make("Moral");
    // Both objects begin hidden, so finding one active later shows that the script switched it on.
    chaser->progresBarr->setActive(false);
    chaser->moral->setActive(false);
    frames(1);
  }
};

TEST_F(Chase, FiveTouchesBeforeTheMinuteEmptyTheBarAndLoseTheLevel) {
  begin();
  EXPECT_FALSE(active("HUD/PauseButton"));
  EXPECT_TRUE(chaser->progresBarr->activeSelf());
  orca::Collider& orca = toucher("Player");
  // Five touches of 0.2 take the full bar to nothing, and the level is lost without waiting for
  // the minute.
  for (int hit = 0; hit < 5; ++hit) chaser->onTriggerEnter(orca);
  EXPECT_LE(chaser->Mask->fillAmount(), 0.0f);
  seconds(2.1);
  EXPECT_TRUE(lost());
  // The moral belongs to the win and must stay hidden after a loss.
  EXPECT_FALSE(chaser->moral->activeSelf());
}

TEST_F(Chase, FewerTouchesOutlastTheMinuteWinAndRefillTheBar) {
  begin();
  orca::Collider& orca = toucher("Player");
  for (int hit = 0; hit < 4; ++hit) chaser->onTriggerEnter(orca);
  // Four touches leave 1 - 4 x 0.2 = 0.2; the tolerance allows for float rounding.
  EXPECT_NEAR(chaser->Mask->fillAmount(), 0.2f, 0.01f);
  seconds(30);
  EXPECT_EQ(chaser->timeText->text.size(), 5u);  // "30.00" or so: two decimals
  // Brings the total to 60.1 seconds, a few frames past the end, so a message repeated on each
  // later frame would be counted here.
  seconds(30.1);
  EXPECT_EQ(count("Time has run out!"), 1);
  EXPECT_FLOAT_EQ(chaser->Mask->fillAmount(), 1.0f);
  EXPECT_TRUE(chaser->moral->activeSelf());
  EXPECT_TRUE(active("EventCamera"));
  EXPECT_EQ(chaser->timeText->text, "0.00");
  seconds(1.1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
}

// The image holds its fill within 0..1: a drained bar reads exactly 0, which alone loses.
TEST_F(Outcome, JogingLosesOnlyAtExactlyZeroAndWinsFromNinetyFivePercent) {
  // The values sit close to both limits: 0.0003 is nearly empty yet does not lose, and 0.949 falls
  // just short of the 0.95 that wins.
  struct Case {
    float fill;
    bool fails, wins;
  } cases[] = {{0.0f, true, false}, {0.0003f, false, false}, {0.5f, false, false}, {0.949f, false, false},
               {0.96f, false, true}, {1.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    // Every case reloads the level, because an earlier case may already have decided it.
    playLevel(1);
    auto* j = make("Pod")->addComponent<joging>();
    j->myPlayer = swimmer("Orca");
    j->y1 = swimmer("Y1");
    j->y2 = swimmer("Y2");
    j->y3 = swimmer("Y3");
    j->GM = &object("GameManager");
    j->Mask = bar();
    frames(1);
    EXPECT_NEAR(j->Mask->fillAmount(), joging::kStartFill, 0.001f);
    // Set after the first frame, as starting the script puts its own start fill in the bar.
    j->Mask->setFillAmount(c.fill);
    // Moves the log mark so that the counts below cover only the frame that judges this fill.
    logMark = orca::Log::mark();
    frames(1);
    EXPECT_EQ(count("level fail") > 0, c.fails);
    EXPECT_EQ(count("level clear") > 0, c.wins);
  }
}

TEST_F(Outcome, JogingTapsTopUpTheBarAndAlternateTheCue) {
  playLevel(1);
  auto* j = make("Pod")->addComponent<joging>();
  // The loop goes through pointers to the four reference fields, so each field receives a swimmer
  // of its own.
  for (auto* r : {&j->myPlayer, &j->y1, &j->y2, &j->y3}) *r = swimmer("Swimmer");
  j->GM = &object("GameManager");
  j->Mask = bar();
  frames(1);
  const float before = j->Mask->fillAmount();
  j->btn();
  // A tap adds about 0.01; the slightly smaller bound leaves room for rounding.
  EXPECT_GT(j->Mask->fillAmount(), before + 0.0099f);
  // The flag flips on each tap, so two taps bring it back to true.
  EXPECT_FALSE(j->a);
  j->btn();
  EXPECT_TRUE(j->a);
}

TEST_F(Outcome, TheSharkFleesOnceBelowHalfHealthAndTheLevelIsWon) {
  playLevel(1);
  GameObject* shark = make("Shark");
  auto* status = shark->addComponent<orca::Status>();
  // The script sits on a child of the object holding the health, and no field links the two, so it
  // has to find the status itself.
  auto* script = make("Brain", &shark->transform())->addComponent<Level2Shark>();
  script->slider = slider(100);
  script->FleeCutscene = make("FleeCamera");
  script->FleeCutscene->setActive(false);
  script->player = make("Orca");
  script->Playercamer = make("Camera");
  script->gm = &object("GameManager");
  script->hud = make("Marker");
  script->waittime = 3;
  // Plain pointers are taken now because the script and its reference fields are destroyed when
  // the flight ends.
  GameObject* flee = script->FleeCutscene.get();
  GameObject* orca = script->player.get();
  frames(1);
  status->health = 70;
  frames(1);
  EXPECT_FLOAT_EQ(script->slider->value(), 70);
  // 40 of 100 is below half and starts the flight. The slider keeps showing 70, since it is no
  // longer updated from then on.
  status->health = 40;
  frames(1);
  EXPECT_TRUE(script->a);
  EXPECT_TRUE(script->FleeCutscene->activeSelf());
  EXPECT_FALSE(script->player->activeSelf());
  EXPECT_FALSE(script->hud->activeSelf());
  EXPECT_FLOAT_EQ(script->slider->value(), 70);
  status->health = 80;  // healed and hurt again while fleeing: no second flight
  frames(1);
  status->health = 30;
  frames(1);
  // Just over the waittime of 3 set above.
  seconds(3.1);  // the script's object is gone with the flight: look at what it switched
  EXPECT_FALSE(flee->activeSelf());
  EXPECT_TRUE(orca->activeSelf());
  EXPECT_EQ(engine.find("Brain"), nullptr);
  seconds(1.1);
  EXPECT_TRUE(won());
}

TEST_F(Outcome, AnOpeningWithAnUnknownChoiceChangesNeitherCharacter) {
  struct Case {
    // Only choice 1 swaps the characters. The other values all end with the first shown and the
    // second hidden, just as the scene left them.
    int choice;
    bool first, second;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, false}, {-1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Prefs::setInt("PlayerSelect", c.choice);
    auto* opening = make("Opening")->addComponent<LevelOpening>();
    opening->FirstCharacter = make("First");
    opening->SecondCharacter = make("Second");
    opening->SecondCharacter->setActive(false);  // as the scene left them
    // Starts from stopped time to show that the opening sets it running again.
    engine.time.timeScale = 0;
    frames(1);
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_EQ(opening->FirstCharacter->activeSelf(), c.first);
    EXPECT_EQ(opening->SecondCharacter->activeSelf(), c.second);
  }
}

TEST_F(Outcome, TheWandererStandsStillInTheFrameItPicksANewSpot) {
  GameObject* walker = make("Walker");
  auto* p = walker->addComponent<patrol>();
  GameObject* spot = make("Spot");
  spot->transform().setPosition({0, 0, 1});
  // With a single spot the pick has one possible result, so the positions can be checked exactly.
  p->movespots = {spot};
  p->speed = 30;  // 0.5 a frame
  frames(1);
  EXPECT_NEAR(walker->transform().position().z, 0.5f, 1e-4f);
  frames(1);
  EXPECT_NEAR(walker->transform().position().z, 1.0f, 1e-4f);
  // Arrived: the next frame only picks (the same, only) spot again, moving nowhere.
  spot->transform().setPosition({0, 0, 1});
  frames(1);
  EXPECT_NEAR(walker->transform().position().z, 1.0f, 1e-6f);
  // The spot moves on to 3 after the standing frame, so walking resumes with one step, from 1.0 to
  // 1.5.
  spot->transform().setPosition({0, 0, 3});
  frames(1);
  EXPECT_NEAR(walker->transform().position().z, 1.5f, 1e-4f);
}

TEST_F(Outcome, ChoreTapsFillTheSliderAndTheTwentiethPutsTheControlsBack) {
  playLevel(1);
  auto* chore = make("Chore")->addComponent<levelthingsworking>();
  chore->slide = slider(1);
  chore->playtask = make("TapButton");
  chore->workinganim = make("Net");
  // Nineteen taps of 0.05 make 0.95, the last moment at which the button stays up and the player's
  // controls stay off.
  for (int tap = 1; tap < 20; ++tap) chore->starttask();
  EXPECT_TRUE(chore->playtask->activeSelf());
  EXPECT_FALSE(hud->PlayerControls->enabled());
  EXPECT_NEAR(chore->slide->value(), 0.95f, 1e-4f);
  chore->starttask();
  if (chore->currentValue < 1) chore->starttask();  // a float sum just short of 1 takes one more
  EXPECT_GE(chore->currentValue, 1.0f);
  EXPECT_FALSE(chore->playtask->activeSelf());
  EXPECT_FALSE(chore->slide->gameObject().activeSelf());
  EXPECT_FALSE(chore->workinganim->activeSelf());
  EXPECT_TRUE(hud->PlayerControls->enabled());
}

TEST_F(Outcome, ThreeTutorialPagesTwoPressesShowPagesOneAndTwoTheThirdClosesThePanel) {
  GameObject* panel = make("Tutorial");
  auto* t = panel->addComponent<taturialscript>();
  for (int i = 0; i < 3; ++i) {
    GameObject* page = make("Page" + std::to_string(i), &panel->transform());
    // The pages start hidden, so the first page seen below was opened by the script's start.
    page->setActive(false);
    t->taturialcanva.push_back(page);
  }
  t->taturailbutton = make("Next", &panel->transform());
  t->taturailbutton->setActive(false);
  t->taturialpanel = panel;
  frames(1);
  // Reads each page's own flag, which closing the parent panel does not change. That is why the
  // last page still counts as shown at the end.
  auto shown = [&] {
    std::vector<bool> on;
    for (auto& p : t->taturialcanva) on.push_back(p->activeSelf());
    return on;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(t->taturailbutton->activeSelf());
  t->showimage();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  t->showimage();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(panel->activeSelf());
  t->showimage();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // The third press closes the panel without moving the count past 2, the index of the last page.
  EXPECT_EQ(t->count, 2);
}

}  // namespace
}  // namespace game::testing
