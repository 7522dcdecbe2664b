// Which body and which volume event trigger a checkpoint, the action button's offer, and the
// hand-over along the chain.
#include <gtest/gtest.h>

#include "tests/game/missions/mission_scene.hpp"

namespace game::testing {
namespace {

using CheckpointTrigger = MissionScene;

// The unused int gives this the shape startChain expects of a setup callback, so it can be passed
// directly. Other setups call it first and then override single fields.
void autoSimple(CheckPointSystem& c, int) {
  c.AutoAction = true;
  c.checkPointType = CheckPoint::Simple;
}

TEST_F(CheckpointTrigger, StartTagsTheLiveCheckpointAndFindsTheManagers) {
  startChain(2, autoSimple);
  EXPECT_EQ(object("Chain/CP0").tag, "CP");
  // The static instance must refer to the live checkpoint, not to the inactive one behind it.
  EXPECT_EQ(CheckPointSystem::instance, &cp(0));
  EXPECT_EQ(cp(0).gameManager.get(), &object("GameManager"));
  EXPECT_FALSE(active("Chain/CP1"));
}

struct WrongBody {
  Trigger trigger;
  // Picks the body that does not match the trigger, so each case is a rejection.
  bool vehicleEnters;
  const char* message;
};

TEST_F(CheckpointTrigger, AWrongBodyGetsItsMessageEveryTimeAndTheCheckpointStaysLive) {
  for (WrongBody c : {WrongBody{Trigger::Player, true, "you need to be out of your vehicle"},
                      WrongBody{Trigger::Vehicle, false, "you need to be in the vehicle"}}) {
    startChain(2, [&](CheckPointSystem& p, int) {
      autoSimple(p, 0);
      p.trigger = c.trigger;
    });
    // The cast gives both arms the common type orca::Collider, so body refers to the real collider
    // in either case.
    orca::Collider& body = c.vehicleEnters ? static_cast<orca::Collider&>(*vehicleBody) : *playerBody;
    enter(0, body);
    EXPECT_TRUE(active("HUD/SpecialMessage")) << c.message;
    EXPECT_EQ(text("HUD/SpecialMessage"), c.message);
    frames(1, 0.01f);
    EXPECT_FALSE(gone(0));
    EXPECT_FALSE(active("Chain/CP1"));
    // Waiting until the message has gone makes the one seen after leave() a new message, not the
    // old one still showing.
    seconds(2.05, 0.01f);
    EXPECT_FALSE(active("HUD/SpecialMessage")) << "shown for 2 seconds";
    leave(0, body);  // an Enter checkpoint tests the body again as it leaves
    EXPECT_TRUE(active("HUD/SpecialMessage"));
  }
}

TEST_F(CheckpointTrigger, StayNeverActsExitActsOnLeavingEnterOnlyLogsThere) {
  startChain(2, [](CheckPointSystem& p, int) {
    autoSimple(p, 0);
    p.triggerType = TriggerType::Stay;
  });
  // Stay events are sent directly and many times over, so an action after some number of repeats
  // would show as well.
  for (int i = 0; i < 200; ++i) cp(0).onTriggerStay(*playerBody);
  enter(0, *playerBody);
  leave(0, *playerBody);
  frames(1, 0.01f);
  EXPECT_FALSE(gone(0));
  EXPECT_EQ(cp(0).triggeringCollider(), playerBody) << "a Stay checkpoint still records the body";

  startChain(2, [](CheckPointSystem& p, int) {
    autoSimple(p, 0);
    p.triggerType = TriggerType::Exit;
  });
  enter(0, *playerBody);
  // Entering an Exit checkpoint writes the general log line but not the one for an accepted body;
  // the action waits for leave().
  EXPECT_TRUE(loggedContains("In Trigger EnterPlayer"));
  EXPECT_FALSE(loggedContains("In Trigger Enter with right player"));
  EXPECT_FALSE(gone(0));
  leave(0, *playerBody);
  EXPECT_TRUE(loggedContains("triging"));
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_TRUE(gone(0));
}

TEST_F(CheckpointTrigger, TheActionButtonIsOfferedOncePerEntryAndOneClickActsOnce) {
  // AutoAction keeps its default here, so the checkpoint offers the button instead of acting by
  // itself. Three checkpoints are needed to notice a click that advances two steps.
  startChain(3, [](CheckPointSystem& p, int) { p.checkPointType = CheckPoint::Simple; });
  orca::Button& button = *hud->ActionButton;
  // The button may already have listeners, so later counts are compared with this baseline.
  const size_t listenersBefore = button.onClick.listenerCount();
  enter(0, *playerBody);
  EXPECT_TRUE(active("HUD/ActionButton"));
  EXPECT_FALSE(canvasOn("PlayerControls"));
  leave(0, *playerBody);
  EXPECT_FALSE(active("HUD/ActionButton"));
  EXPECT_TRUE(canvasOn("PlayerControls"));
  EXPECT_EQ(count("controls"), 1);
  enter(0, *playerBody);
  EXPECT_TRUE(active("HUD/ActionButton"));
  // Two entries and one exit still leave a single added listener; a second one would make one
  // click act twice.
  EXPECT_EQ(button.onClick.listenerCount(), listenersBefore + 1) << "no second binding";
  button.press();
  EXPECT_FALSE(active("HUD/ActionButton"));
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_FALSE(active("Chain/CP2")) << "exactly the next sibling";
  EXPECT_FALSE(canvasOn("PlayerControls")) << "a Simple action leaves the controls hidden";
  frames(1, 0.01f);
  EXPECT_EQ(button.onClick.listenerCount(), listenersBefore) << "the binding ends with the checkpoint";
  button.press();  // a stale click reaches nobody
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_FALSE(active("Chain/CP2"));
}

TEST_F(CheckpointTrigger, TheLastCheckpointActsStaysAndTriggersAgain) {
  orca::GameObject* lamp = nullptr;
  startChain(1, [&](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::SetActive;
    lamp = make("Lamp");
    p.Objects.push_back({lamp, false});
  });
  enter(0, *playerBody);
  EXPECT_FALSE(lamp->activeSelf());
  frames(1, 0.01f);
  EXPECT_FALSE(gone(0));
  // Switched back on so that the second run has something visible to change.
  lamp->setActive(true);
  enter(0, *playerBody);
  EXPECT_FALSE(lamp->activeSelf()) << "ran again";
}

TEST_F(CheckpointTrigger, SetActiveSwitchesInOrderHandsOverAndShowsTheControlsInOneFrame) {
  orca::GameObject* a = nullptr;
  startChain(2, [&](CheckPointSystem& p, int i) {
    p.AutoAction = true;
    p.checkPointType = i == 0 ? CheckPoint::SetActive : CheckPoint::Simple;
    if (i == 0) {
      a = make("A");
      // The same object is listed twice, off then on. Applied in order it ends active; in reverse
      // it would end hidden.
      p.Objects = {{a, false}, {a, true}};
    }
  });
  hud->onhideControl();
  enter(0, *playerBody);
  EXPECT_TRUE(a->activeSelf()) << "the later switch wins";
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_TRUE(canvasOn("PlayerControls"));
  // Removal is deferred: the checkpoint is marked as gone in the frame of the trigger but leaves
  // the scene only once a frame has run.
  EXPECT_TRUE(gone(0));
  frames(1, 0.01f);
  EXPECT_EQ(engine.activeScene().findPath("Chain/CP0"), nullptr);
}

TEST_F(CheckpointTrigger, TheHandOverTurnsButNeverMovesThePlayer) {
  startChain(2, [](CheckPointSystem& p, int) {
    autoSimple(p, 0);
    p.RotationToCheckpoint = true;
  });
  object("Chain/CP0").transform().setEulerAngles({0, 90, 0});
  orca::Transform& player = object("Player").transform();
  const orca::vec3 before = player.position();
  // ActivateNextCheckPoint takes no body, so the collider is passed to CheckTriggerType first. No
  // frame runs between the calls, so the turn to 90 degrees must come from the hand-over and not
  // from a timed step.
  cp(0).CheckTriggerType(*playerBody);
  cp(0).ActivateNextCheckPoint();
  EXPECT_EQ(player.position(), before);
  EXPECT_NEAR(player.eulerAngles().y, 90.0f, 0.01f);
  EXPECT_TRUE(loggedContains("rotated"));
}

TEST_F(CheckpointTrigger, AnObjectiveThatIsNotCurrentHandsOverWithoutMovingTheList) {
  startChain(2, [](CheckPointSystem& p, int) {
    p.AutoAction = true;
    p.checkPointType = CheckPoint::ObjectiveTask;
    p.ObjectiveName = "ReturnHome";  // the current objective is FindFood
  });
  enter(0, *playerBody);
  // A name that does not match the current objective leaves the count at 0, but it does not block
  // the chain.
  EXPECT_EQ(lm->ObjectiveCompleted, 0);
  EXPECT_TRUE(active("Chain/CP1"));
  EXPECT_TRUE(gone(0));
}

}  // namespace
}  // namespace game::testing
