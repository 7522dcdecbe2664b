// Ring chains, the race countdown, lap gates, the lap display and the finish rules.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/kits/path/PathMover.hpp"
#include "game/missions/CheckPointsTriggerd.hpp"
#include "game/missions/RaceDestination.hpp"
#include "game/missions/SimpleCheckpoint.hpp"
#include "game/missions/checkpointsScript.hpp"
#include "game/missions/countdownrace.hpp"
#include "game/missions/lap_system.hpp"
#include "game/missions/lap_ui.hpp"
#include "game/missions/race_triger_win_loose.hpp"
#include "tests/game/missions/mission_scene.hpp"

namespace game::testing {
namespace {

// A hundredth of a second per frame, so frame counts read as time: 351 frames are 3.51 s.
constexpr float kDt = 0.01f;

// The cases call the trigger handlers directly, so nothing has to be moved into place; the body's
// tag tells who arrived. `playerBody` is null until `startLevel1` has run.
struct Race : MissionScene {
  orca::SphereCollider* body(const std::string& name, const std::string& tag) {
    orca::GameObject* o = make(name);
    o->tag = tag;
    return o->addComponent<orca::SphereCollider>();
  }
  void startLevel1() { startChain(1, [](CheckPointSystem&, int) {}); }

  // `index` is the position of the first ring to show and must be set before the first frame, when
  // the chain switches that ring on. The rings are made inactive, so a live one was shown by the
  // chain.
  checkpointsScript* rings(int n, int index) {
    orca::GameObject* holder = make("Rings");
    holder->tag = "Rings";
    auto* chain = holder->addComponent<checkpointsScript>();
    chain->index = index;
    for (int i = 0; i < n; ++i) {
      orca::GameObject* ring = make("Ring" + std::to_string(i), &holder->transform());
      ring->addComponent<CheckPointsTriggerd>();
      ring->setActive(false);
      chain->checkpoints.push_back(ring);
    }
    return chain;
  }
  // A passed ring can still be found until its removal is carried out, so one with its removal
  // pending counts as gone.
  bool ringLive(int i) {
    orca::GameObject* o = engine.activeScene().findPath("Rings/Ring" + std::to_string(i));
    return o && !o->removalPending() && o->activeSelf();
  }
  CheckPointsTriggerd& ring(int i) { return *object("Rings/Ring" + std::to_string(i)).getComponent<CheckPointsTriggerd>(); }
};

// Each pass moves `index` on by one and swaps the live ring, so three rings from 0 end at 3, one
// past the last position. The popup is given 1.1 s to appear.
TEST_F(Race, ARingChainShowsOneRingAtATimeAndTheLastPassWinsOnce) {
  startLevel1();
  gm->StartOK();
  checkpointsScript* chain = rings(3, 0);
  frames(1, kDt);
  EXPECT_TRUE(ringLive(0));
  EXPECT_FALSE(ringLive(1));
  orca::SphereCollider* fish = body("Fish", "Untagged");
  ring(0).onTriggerEnter(*fish);
  EXPECT_EQ(chain->index, 0) << "only the player counts";
  ring(0).onTriggerEnter(*playerBody);
  EXPECT_TRUE(ringLive(1));
  EXPECT_FALSE(ringLive(0));
  frames(1, kDt);
  ring(1).onTriggerEnter(*playerBody);
  frames(1, kDt);
  ring(2).onTriggerEnter(*playerBody);
  EXPECT_EQ(chain->index, 3);
  EXPECT_FALSE(ringLive(2));
  ring(2).onTriggerEnter(*playerBody);  // still there this frame: a second pass does nothing
  EXPECT_EQ(chain->index, 3);
  seconds(1.1, kDt);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
}

// Two passes, 1 to 2 and 2 to 3, reach the same final index, so the win depends on the end of the
// list and not on the number of passes.
TEST_F(Race, AChainThatStartsAtTheSecondRingNeedsOnePassFewer) {
  startLevel1();
  checkpointsScript* chain = rings(3, 1);
  frames(1, kDt);
  EXPECT_FALSE(ringLive(0));
  EXPECT_TRUE(ringLive(1));
  ring(1).onTriggerEnter(*playerBody);
  frames(1, kDt);
  ring(2).onTriggerEnter(*playerBody);
  EXPECT_EQ(chain->index, 3);
  seconds(1.1, kDt);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
}

struct CountdownRace : Race {
  countdownrace* race = nullptr;
  orca::GameObject* rival1 = nullptr;

  void build() {
    startLevel1();
    orca::GameObject* holder = make("Countdown");
    // Kept inactive while the label, rivals, sounds and pads are assigned, so that the countdown
    // does not start with some of them still null.
    holder->setActive(false);
    orca::GameObject* label = make("Text", &holder->transform());
    label->addComponent<orca::Text>();
    race = holder->addComponent<countdownrace>();
    race->countdowntxt = label;
    // Character 5 of each name is its digit, which picks the slot: "Rival1" goes to `animal1`,
    // "Rival2" to `animal2`. The goals lie at z = 100, so a released rival shows itself by a
    // growing z.
    for (const char* name : {"Rival1", "Rival2"}) {
      orca::GameObject* rival = make(name);
      make(std::string(name) + "Goal")->transform().setPosition({0, 0, 100});
      auto* mover = rival->addComponent<orca::PathMover>();
      mover->points.push_back(engine.activeScene().findPath(std::string(name) + "Goal"));
      mover->setEnabled(false);
      (name[5] == '1' ? race->animal1 : race->animal2) = rival;
    }
    rival1 = race->animal1.get();
    orca::GameObject* sounds = make("Sounds");
    race->sound_3 = race->sound_2 = race->sound_1 = race->sound_go = sounds->addComponent<orca::AudioSource>();
    race->padctl_joystick = make("Joystick");
    race->padctl_trackpad = make("Trackpad");
    holder->setActive(true);  // the game manager switches it on after the start popup
  }
};

// Frames are counted from the end of the first one. The samples lie one frame to either side of
// the half seconds, so the label must be empty at 0.49 s and read 3 by 0.51 s, 2 by 1.51 s, 1 by
// 2.51 s and GO by 3.51 s, with no demand on the exact frame of a change.
TEST_F(CountdownRace, CountsThreeTwoOneGoAndHoldsTheControlsAndRivalsUntilGo) {
  build();
  struct Step {
    int frame;
    const char* shown;
    bool released;
  };
  frames(1, kDt);  // the countdown starts with its first frame
  EXPECT_FALSE(active("Joystick"));
  EXPECT_FALSE(active("Trackpad"));
  int at = 0;
  for (Step s : {Step{49, "", false}, Step{51, "3", false}, Step{149, "3", false}, Step{151, "2", false},
                 Step{251, "1", false}, Step{349, "1", false}, Step{351, "GO", true}}) {
    frames(s.frame - at, kDt);
    at = s.frame;
    EXPECT_EQ(text("Countdown/Text"), s.shown) << s.frame;
    EXPECT_EQ(active("Joystick"), s.released) << s.frame;
    EXPECT_EQ(active("Trackpad"), s.released) << s.frame;
    EXPECT_EQ(rival1->getComponent<orca::PathMover>()->enabled(), s.released) << s.frame;
  }
  EXPECT_EQ(rival1->transform().position().z > 0, true) << "a released rival moves at once";
  frames(100, kDt);
  EXPECT_EQ(text("Countdown/Text"), "GO") << "GO stays";
}

// The second pass, 1 s after the first, must not restart the four seconds. Counted from the first
// pass, the gate is still there after 100 + 1 + 298 = 399 frames and gone after 401; a restarted
// delay would keep it until about 500.
TEST_F(Race, LapGatesCountEveryPassUntilTheyGoFourSecondsAfterTheFirst) {
  startLevel1();
  EXPECT_EQ(orca::Prefs::getInt("lapcount"), 0) << "the level manager resets the count";
  orca::GameObject* gate = make("Gate");
  auto* lap = gate->addComponent<lap_system>();
  lap->checkpoint_sound = gate->addComponent<orca::AudioSource>();
  orca::GameObject* display = make("LapDisplay");
  orca::GameObject* label = make("Count", &display->transform());
  auto* ui = display->addComponent<lap_ui>();
  ui->LapCount = label->addComponent<orca::Text>();
  ui->level4 = make("Level4");
  ui->lapBar = make("LapBar");
  frames(1, kDt);
  EXPECT_EQ(text("LapDisplay/Count"), "0");
  lap->onTriggerEnter(*playerBody);
  frames(100, kDt);
  lap->onTriggerEnter(*playerBody);
  lap->onTriggerEnter(*body("Rival", "Enemy"));
  EXPECT_EQ(orca::Prefs::getInt("lapcount"), 2);
  frames(1, kDt);
  EXPECT_EQ(text("LapDisplay/Count"), "2");
  EXPECT_TRUE(active("LapBar"));
  frames(298, kDt);
  EXPECT_FALSE(gate->removalPending());
  frames(2, kDt);
  EXPECT_EQ(engine.activeScene().findPath("Gate"), nullptr);
  ui->level4->setActive(false);
  frames(1, kDt);
  EXPECT_FALSE(active("LapBar"));
}

struct Finish : Race {
  race_triger_win_loose* line = nullptr;
  void build() {
    startLevel1();
    line = make("Finish")->addComponent<race_triger_win_loose>();
    line->win_popup = &object("PopCanvas/LevelUpPopup");
    line->loose_poup = &object("PopCanvas/LevelFailPopup");
    line->padctl_Canvas = &object("PlayerControls");
    line->pouup_canvas = &object("PopCanvas");
    // Both canvases start in the state opposite to the one a win leaves, so the canvas checks can
    // only pass if the finish line switched them.
    object("PlayerControls").getComponent<orca::Canvas>()->setEnabled(true);
    object("PopCanvas").getComponent<orca::Canvas>()->setEnabled(false);
  }
};

// The count must be exactly 6 on arrival. The win itself stores 7, so the next arrival is the
// seven-lap case without another `setInt`.
TEST_F(Finish, SixLapsWinFiveDoNothingSevenNeverWin) {
  build();
  orca::Prefs::setInt("lapcount", 5);
  line->onTriggerEnter(*playerBody);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup"));
  EXPECT_EQ(engine.time.timeScale, 1.0f);
  orca::Prefs::setInt("lapcount", 6);
  line->onTriggerEnter(*playerBody);
  EXPECT_TRUE(active("PopCanvas/LevelUpPopup"));
  EXPECT_EQ(orca::Prefs::getInt("lapcount"), 7);
  EXPECT_FALSE(canvasOn("PlayerControls"));
  EXPECT_TRUE(canvasOn("PopCanvas"));
  EXPECT_EQ(engine.time.timeScale, 0.0f);
  // Hidden by hand, since the popup of the first win would otherwise still be live and mask what
  // the second arrival does.
  object("PopCanvas/LevelUpPopup").setActive(false);
  line->onTriggerEnter(*playerBody);
  EXPECT_FALSE(active("PopCanvas/LevelUpPopup")) << "a second arrival is no win";
}

// No lap count is set: the level start leaves it at 0, and the rival's arrival alone is enough for
// the loss.
TEST_F(Finish, ARivalArrivingFirstLoses) {
  build();
  line->onTriggerEnter(*body("Rival", "Enemy"));
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
  EXPECT_EQ(engine.time.timeScale, 0.0f);
}

// The fish and the player arrive first and get the same 2.2 s that the rival gets later, so a
// delayed popup caused by either would be seen. The tag "Enemy", which loses at the finish line,
// has no effect here.
TEST_F(Race, ARivalReachingARaceDestinationFailsTheLevel) {
  startLevel1();
  gm->StartOK();
  auto* goal = make("Goal")->addComponent<RaceDestination>();
  frames(1, kDt);
  goal->onTriggerEnter(*body("Fish", "Enemy"));
  goal->onTriggerEnter(*playerBody);
  seconds(2.2, kDt);
  EXPECT_FALSE(active("PopCanvas/LevelFailPopup"));
  goal->onTriggerEnter(*body("Rival", "Rival"));
  EXPECT_TRUE(loggedContains("Rival"));
  seconds(2.2, kDt);
  EXPECT_TRUE(active("PopCanvas/LevelFailPopup"));
}

// Each call hands over by one step only: after A, B is live and C is still off. C has nothing
// after it, so its call must leave it live.
TEST_F(Race, BareChainCheckpointsHandOverExceptTheLast) {
  startLevel1();
  orca::GameObject* chain = make("Bare");
  for (const char* name : {"A", "B", "C"}) make(name, &chain->transform())->addComponent<SimpleCheckpoint>();
  object("Bare/B").setActive(false);
  object("Bare/C").setActive(false);
  object("Bare/A").getComponent<SimpleCheckpoint>()->ActivateNext();
  EXPECT_TRUE(active("Bare/B"));
  EXPECT_FALSE(active("Bare/C"));
  frames(1, kDt);
  object("Bare/B").getComponent<SimpleCheckpoint>()->ActivateNext();
  frames(1, kDt);
  object("Bare/C").getComponent<SimpleCheckpoint>()->ActivateNext();
  frames(1, kDt);
  EXPECT_TRUE(active("Bare/C")) << "the last one stays";
}

}  // namespace
}  // namespace game::testing
