// The timed actions of checkpoints, measured from the trigger in frames of 0.01 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/screen_fader.hpp"
#include "game/creatures/Joystick.hpp"
#include "tests/game/missions/mission_scene.hpp"

namespace game::testing {
namespace {

using CheckpointActions = MissionScene;

// Passed explicitly to the stepping calls, so a check 0.01 s either side of a deadline is one
// frame away from it.
constexpr float kDt = 0.01f;

// Advances to `t` seconds after the trigger, in whole frames.
struct Clock {
  // Counts from its own construction, so create it right after enter() with no frame in between;
  // otherwise every later time is shifted.
  MissionScene& s;
  double at = 0;
  // Turns the gap since the previous call into whole frames, then stores the requested time, not
  // the simulated one. For example, to(0.105) runs 11 frames and to(0.215) another 11, so 0.22 s
  // have passed. Times must rise from call to call, because the gap becomes a frame count.
  void to(double t) {
    s.frames(static_cast<int>(std::lround((t - at) / kDt)), kDt);
    at = t;
  }
};

TEST_F(CheckpointActions, SimpleHandsOverAtOnceOrPlacesAndTurnsFirst) {
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::Simple;
  });
  enter(0, *playerBody);
  EXPECT_TRUE(active("Chain/CP1")) << "both flags clear: in the frame of the trigger";

  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    // With both flags set the action is spread over time: the position changes in the frame of the
    // trigger, the turn is done by the 11th frame, and the next checkpoint is live by the 22nd.
    p.PostionToCheckpoint = p.RotationToCheckpoint = true;
  });
  object("Chain/CP0").transform().setEulerAngles({0, 45, 0});
  orca::Transform& player = object("Player").transform();
  // The height of -2 differs from the checkpoint's 3, so copying the whole position would fail the
  // check below.
  player.setPosition({0, -2, 0});
  enter(0, *playerBody);
  EXPECT_EQ(player.position(), orca::vec3(10, -2, 7)) << "x and z of the checkpoint, own height";
  EXPECT_NEAR(player.eulerAngles().y, 0.0f, 0.01f);
  Clock clock{*this};
  clock.to(0.105);
  EXPECT_NEAR(player.eulerAngles().y, 45.0f, 0.01f);
  EXPECT_FALSE(active("Chain/CP1"));
  clock.to(0.215);
  EXPECT_TRUE(active("Chain/CP1"));
}

// Both flags set, ActionDelay 1: placement 0, turn 0.35, animation 0.7, switch 1.7; the
// objective and the hand-over at ObjectiveCompletionDelay.
void pickOrPlace(MissionScene& s, CheckPointSystem& p, float completionDelay) {
  p.AutoAction = true;
  p.checkPointType = CheckPoint::ObjectiveTask;
  p.objectiveTaskType = ObjectiveTaskType::PickORPlace;
  p.ObjectiveName = "FindFood";
  p.PostionToCheckpoint = p.RotationToCheckpoint = true;
  // This is the gap between the animation and the object switch: 0.7 + 1 gives the 1.7 s at which
  // the switch happens.
  p.ActionDelay = 1;
  // Counted from the trigger, independently of the other steps. A value of 2 falls after the
  // switch at 1.7 s, while 0.5 falls between the turn at 0.35 s and the animation at 0.7 s.
  p.ObjectiveCompletionDelay = completionDelay;
  p.ActionAnimationName = "Pick";
  p.BeforeActionObject = s.make("Buoy");
  p.AfterActionObject = s.make("BuoyOnBoat");
  // Starts hidden, so seeing it active later proves that the switch ran.
  p.AfterActionObject->setActive(false);
}

TEST_F(CheckpointActions, PickOrPlaceRunsItsStepsAtTheirTimes) {
  startChain(2, [&](CheckPointSystem& p, int i) {
    if (i == 0) pickOrPlace(*this, p, 2);
  });
  object("Chain/CP0").transform().setEulerAngles({0, 30, 0});
  orca::Transform& player = object("Player").transform();
  enter(0, *playerBody);
  EXPECT_EQ(player.position(), orca::vec3(10, 3, 7)) << "all three coordinates";
  // The marker is already given up in the frame of the trigger, long before the hand-over at 2 s.
  EXPECT_TRUE(object("Chain/CP0/Marker").removalPending());
  EXPECT_TRUE(loggedContains("Player"));
  Clock clock{*this};
  clock.to(0.34);
  EXPECT_NEAR(player.eulerAngles().y, 0.0f, 0.01f);
  clock.to(0.36);
  EXPECT_NEAR(player.eulerAngles().y, 30.0f, 0.01f);
  EXPECT_NE(playing(5), "Pick");
  clock.to(0.71);
  EXPECT_EQ(playing(5), "Pick");
  clock.to(1.69);
  EXPECT_FALSE(active("BuoyOnBoat"));
  clock.to(1.71);
  EXPECT_TRUE(active("BuoyOnBoat"));
  EXPECT_FALSE(active("Buoy"));
  // The objects have been swapped, but the objective still waits for its own delay of 2 s.
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  clock.to(1.99);
  EXPECT_FALSE(active("Chain/CP1"));
  clock.to(2.01);
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_TRUE(active("Chain/CP1"));
}

TEST_F(CheckpointActions, AShortCompletionDelayCutsTheAnimationAndTheSwitch) {
  startChain(2, [&](CheckPointSystem& p, int i) {
    if (i == 0) pickOrPlace(*this, p, 0.5f);
  });
  enter(0, *playerBody);
  Clock clock{*this};
  clock.to(0.49);
  EXPECT_FALSE(active("Chain/CP1"));
  clock.to(0.51);
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  // Runs well past 0.7 and 1.7 s, when the animation and the switch would have come. The hand-over
  // at 0.5 s ended the sequence, so neither happens late.
  clock.to(2.5);
  EXPECT_NE(playing(5), "Pick");
  EXPECT_FALSE(active("BuoyOnBoat"));
  EXPECT_TRUE(active("Buoy"));
}

TEST_F(CheckpointActions, TasksOfTheOtherKinds) {
  // None: completed and handed over in the frame of the trigger.
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::ObjectiveTask;
    p.ObjectiveName = "FindFood";
  });
  enter(0, *playerBody);
  EXPECT_EQ(lm->ObjectiveCompleted, 1);
  EXPECT_TRUE(active("Chain/CP1"));

  // OnlyAnimation moves the player onto the checkpoint even without PostionToCheckpoint.
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::ObjectiveTask;
    p.objectiveTaskType = ObjectiveTaskType::OnlyAnimation;
    p.ActionAnimationName = "Wave";
    p.ObjectiveCompletionDelay = 0.3f;
  });
  enter(0, *playerBody);
  EXPECT_EQ(object("Player").transform().position(), orca::vec3(10, 3, 7));
  // Two frames let the animator take up the request; playingOrNext also accepts a state that is
  // still being blended in. With the 0.3 s below, 0.32 s pass in all, just over the completion
  // delay.
  frames(2, kDt);
  EXPECT_EQ(playingOrNext(5), "Wave");
  seconds(0.3, kDt);
  EXPECT_TRUE(active("Chain/CP1"));

  // CallAFunction hands over, completes nothing and leaves the controls hidden.
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::ObjectiveTask;
    p.objectiveTaskType = ObjectiveTaskType::CallAFunction;
    p.ObjectiveName = "FindFood";
  });
  // Shows the controls first, so finding them hidden afterwards is the work of the trigger.
  hud->onshowcontrol();
  enter(0, *playerBody);
  // The first chain in this test left the count at 1, so this also relies on startChain resetting
  // it.
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_FALSE(canvasOn("PlayerControls"));
  EXPECT_TRUE(loggedContains("its function"));
  EXPECT_TRUE(loggedContains("it's my function"));

  // A body without the tag "Player" only removes the first child.
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.trigger = Trigger::Vehicle;
    p.checkPointType = CheckPoint::ObjectiveTask;
    p.objectiveTaskType = ObjectiveTaskType::PickORPlace;
    p.ObjectiveCompletionDelay = 0.1f;
  });
  enter(0, *vehicleBody);
  // Five times the completion delay, so a missing hand-over cannot be one that is merely late.
  seconds(0.5, kDt);
  EXPECT_FALSE(gone(0));
  EXPECT_FALSE(active("Chain/CP1"));
}

orca::GameObject* dialogueParts(MissionScene& s, CheckPointSystem& p) {
  p.AutoAction = true;
  p.checkPointType = CheckPoint::Dialogue;
  // Each entry is a text and its seconds on screen. The lines start at 0, 2 and 5 s, and the
  // dialogue ends at 2 + 3 + 1 = 6 s.
  p.dilogues = {{"Hello", 2}, {"Lost buoy", 3}, {"Thanks", 1}};
  orca::GameObject* line = s.make("Line");
  p.diolugeopos = line->addComponent<orca::Text>();
  p.dialougeposimage = s.make("Box");
  p.Tasskbarr = s.make("TaskBar");
  orca::GameObject* next = s.make("Next");
  p.nxtcp = next->addComponent<orca::Canvas>();
  // Starts disabled so that the skip test can see it being switched on.
  p.nxtcp->setEnabled(false);
  return line;
}

TEST_F(CheckpointActions, DialogueLinesHandOverAfterTheirTimesWithTheTimerStopped) {
  for (bool usetimer : {false, true}) {
    startChain(2, [&](CheckPointSystem& p, int i) {
      if (i == 0) dialogueParts(*this, p);
      p.usetimer = usetimer;
    });
    gm->StartOK();
    // The timer must be running beforehand, or its standing still would prove nothing.
    lm->UseTimer = true;
    const float timer = lm->ObjectiveTimer;
    enter(0, *playerBody);
    EXPECT_EQ(text("Line"), "Hello");
    EXPECT_TRUE(active("Box"));
    EXPECT_FALSE(active("TaskBar"));
    Clock clock{*this};
    clock.to(2.01);
    EXPECT_EQ(text("Line"), "Lost buoy");
    clock.to(5.99);
    EXPECT_EQ(text("Line"), "Thanks");
    EXPECT_FALSE(active("Chain/CP1"));
    EXPECT_FLOAT_EQ(lm->ObjectiveTimer, timer) << "the timer stood still for the 6 seconds";
    clock.to(6.01);
    EXPECT_TRUE(active("Chain/CP1"));
    // Ending empties the text but leaves its object active, whereas the box behind it is hidden.
    EXPECT_EQ(text("Line"), "");
    EXPECT_TRUE(active("Line"));
    EXPECT_FALSE(active("Box"));
    EXPECT_TRUE(active("TaskBar"));
    // The checkpoint's usetimer works inversely here: false lets the level timer resume after the
    // dialogue, true leaves it off.
    EXPECT_EQ(lm->UseTimer, !usetimer);
  }
}

TEST_F(CheckpointActions, DialogueSkipInTheMiddleOfALineKeepsThatLineOnScreen) {
  startChain(2, [&](CheckPointSystem& p, int i) {
    if (i == 0) dialogueParts(*this, p);
  });
  enter(0, *playerBody);
  Clock clock{*this};
  clock.to(3.0);
  EXPECT_EQ(text("Line"), "Lost buoy");
  hud->onhideControl();
  // The skip is started by name at 3.0 s and takes effect one second later, hence the checks at
  // 3.99 and 4.01 s. The controls were hidden just before, so their return is the skip's doing.
  cp(0).startSequence("dialogueskip");
  clock.to(3.99);
  EXPECT_FALSE(active("Chain/CP1"));
  clock.to(4.01);
  EXPECT_TRUE(lm->UseTimer);
  EXPECT_TRUE(canvasOn("PlayerControls"));
  EXPECT_TRUE(active("TaskBar"));
  EXPECT_TRUE(canvasOn("Next"));
  EXPECT_TRUE(active("Chain/CP1"));
  // The third line was due at 5 s and the normal end at 6 s. At 8 s neither has touched the text
  // or the box, because the sequence ended when the checkpoint handed over.
  clock.to(8.0);
  EXPECT_EQ(text("Line"), "Lost buoy") << "the dialogue ended with its checkpoint";
  EXPECT_TRUE(active("Box"));
}

TEST_F(CheckpointActions, FadeCoversAtOneSecondClearsAtTwoAndLocksTheJoystickMeanwhile) {
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::fader;
  });
  Joystick* stick = object("PlayerControls/Joystick").addComponent<Joystick>();
  stick->start();
  // 250 frames are 2.5 s. The cover must be back at 0 before the trigger, or the opening fades
  // would mix with the one measured here, so the check below is an ASSERT.
  frames(250, kDt);  // the HUD's opening fade and the level description's are over
  orca::ScreenFader& cover = *hud->fader;
  ASSERT_FLOAT_EQ(cover.amount, 0.0f);
  enter(0, *playerBody);
  EXPECT_TRUE(stick->domove);
  Clock clock{*this};
  // Halfway through the one-second rise the cover should be near 0.5; the wide band does not
  // depend on the exact curve.
  clock.to(0.5);
  EXPECT_GT(cover.amount, 0.3f);
  EXPECT_LT(cover.amount, 0.7f);
  clock.to(1.01);
  EXPECT_NEAR(cover.amount, 1.0f, 0.02f);
  EXPECT_FALSE(stick->domove);
  EXPECT_TRUE(active("Chain/CP1")) << "the next checkpoint is live while the screen clears";
  clock.to(2.02);
  EXPECT_FLOAT_EQ(cover.amount, 0.0f);
}

TEST_F(CheckpointActions, CutsceneAnimationAndWaitHandOverAfterTheirTimes) {
  struct Case {
    CheckPoint type;
    double handOver;
  };
  // Every timing field is set in all three rounds, and the type decides which ones count: Cutscene
  // uses waittime (2), animation adds timebeforeanim and timeafteranim (1 + 2 = 3), waiting uses
  // waittimeval (1.5).
  for (Case c : {Case{CheckPoint::Cutscene, 2}, Case{CheckPoint::animation, 3}, Case{CheckPoint::waiting, 1.5}}) {
    orca::GameObject* film = nullptr;
    startChain(2, [&](CheckPointSystem& p, int i) {
      // Only the first checkpoint is configured, so one film is made per chain and the captured
      // pointer refers to it.
      if (i > 0) return;
      p.AutoAction = true;
      p.checkPointType = c.type;
      film = make("Film");
      film->setActive(false);
      p.ingamecutscene = film;
      p.waittime = 2;
      p.timebeforeanim = 1;
      p.timeafteranim = 2;
      p.animationname = "Wave";
      p.layerno = 2;
      p.paraname = "Carry";
      p.val = true;
      p.waittimeval = 1.5f;
    });
    enter(0, *playerBody);
    if (c.type == CheckPoint::Cutscene) {
      EXPECT_TRUE(film->activeSelf());
      EXPECT_FALSE(active("PlayerCamera"));
    }
    Clock clock{*this};
    if (c.type == CheckPoint::animation) {
      // Just past timebeforeanim. By now the state must have been requested on layer 2 and the
      // named bool set to val.
      clock.to(1.05);
      EXPECT_EQ(playingOrNext(2), "Wave");
      EXPECT_TRUE(object("Player").getComponent<orca::Animator>()->getBool("Carry"));
    }
    clock.to(c.handOver - 0.02);
    EXPECT_FALSE(active("Chain/CP1")) << static_cast<int>(c.type);
    clock.to(c.handOver + 0.02);
    EXPECT_TRUE(active("Chain/CP1")) << static_cast<int>(c.type);
    if (c.type == CheckPoint::Cutscene) {
      EXPECT_FALSE(film->activeSelf());
      EXPECT_TRUE(active("PlayerCamera"));
      EXPECT_TRUE(canvasOn("PlayerControls"));
    }
  }
}

TEST_F(CheckpointActions, ActionsStandStillWhileTheGameIsPaused) {
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::waiting;
    p.waittimeval = 0.5f;
  });
  engine.time.timeScale = 0;
  enter(0, *playerBody);
  // 100 frames would be a full second, twice the wait, yet at time scale 0 none of it counts.
  // After resuming, the whole 0.5 s still has to pass.
  frames(100, kDt);
  EXPECT_FALSE(active("Chain/CP1"));
  engine.time.timeScale = 1;
  seconds(0.52, kDt);
  EXPECT_TRUE(active("Chain/CP1"));
}

}  // namespace
}  // namespace game::testing
