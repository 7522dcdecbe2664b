/*
 * Tests coroutine sequences and delayed calls that advance as frames are run. Waiter moves its
 * stage number around each wait, so a test can tell from outside where a sequence stands. Starting
 * a sequence runs it up to its first wait, and frames then resume it according to game time, real
 * time, a frame count or a condition. The scheduling by operation name relies on the fixture
 * having described those operations first.
 */
#include <gtest/gtest.h>

#include "engine/reflect/describe.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct Waiter : Component {
  int stage = 0;
  // Below any game time, so it cannot be mistaken for a real moment of resuming.
  double resumedAt = -1;
  Co waitGame(float s) {
    stage = 1;
    co_await waitSeconds(s);
    stage = 2;
    resumedAt = engine().time.time;
  }
  Co waitReal(float s) {
    stage = 1;
    co_await waitRealtime(s);
    stage = 2;
  }
  Co frames() {
    stage = 1;
    co_await nextFrame();
    stage = 2;
    co_await nextFrame();
    stage = 3;
  }
  bool flag = false;
  Co until() {
    co_await waitUntil([this] { return flag; });
    stage = 9;
  }
  Co inner() {
    co_await waitSeconds(0.1f);
    // Adding 10 here and 1 in outer makes the total 11 only when both sequences have run to their
    // end.
    stage += 10;
  }
  Co outer() {
    co_await inner();
    stage += 1;
  }
  int calls = 0;
  void Tick() { ++calls; }
};

struct Sequences : ::testing::Test, orca::testing::EngineFixture {
  Waiter* w = nullptr;
  Sequences() {
    // Only operations registered here can be reached by name through startSequence, invoke or
    // sendMessage.
    describe<Waiter>("Waiter").op("Tick", &Waiter::Tick).op("frames", &Waiter::frames);
    w = make("w")->addComponent<Waiter>();
    // One frame is run before every test, so game time already stands at 1/60 s when a sequence
    // starts.
    frames(1);
  }
};

}  // namespace

TEST_F(Sequences, StartingRunsAtOnceToTheFirstWait) {
  w->startSequence(w->waitGame(1.0f));
  EXPECT_EQ(w->stage, 1);
}

struct ScaleCase {
  float scale;
  bool resumes;
  double earliest;  // game time at which it may resume
};

class GameWaitScale : public Sequences, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(GameWaitScale, OneSecondOfGameTime) {
  auto c = GetParam();
  engine.time.timeScale = c.scale;
  w->startSequence(w->waitGame(1.0f));
  double startReal = engine.time.realtimeSinceStartup;
  int n = 0;
  // The limit of 600 frames, 10 s of real time, ends the loop for scale 0, where the wait never
  // finishes; scale 0.5 needs only about 120 frames.
  while (w->stage != 2 && n < 600) {
    frames(1);
    ++n;
  }
  if (!c.resumes) {
    EXPECT_EQ(w->stage, 1);
    return;
  }
  ASSERT_EQ(w->stage, 2);
  EXPECT_GE(w->resumedAt + 1e-6, 1.0 / 60 + 1.0);  // started after the first frame
  // One game second lasts 1 / scale real seconds, so 2 s at scale 0.5, give or take the one frame
  // in which the wait ends.
  EXPECT_NEAR(engine.time.realtimeSinceStartup - startReal, 1.0 / c.scale, 1.0 / 60 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, GameWaitScale,
                         ::testing::Values(ScaleCase{1.0f, true, 1.0}, ScaleCase{0.5f, true, 1.0},
                                           ScaleCase{0.0f, false, 0}));

// A wait as long as a whole number of frames ends on that frame, however the float deltas
// round: 40 waits of 0.05 s at 0.01 s a frame take 200 frames, not 240.
TEST_F(Sequences, WaitsOfWholeFramesDoNotDrift) {
  struct Steps : Component {
    int done = 0;
    Co run() {
      for (int i = 0; i < 40; ++i) {
        co_await waitSeconds(0.05f);
        ++done;
      }
    }
  };
  auto* s = make("steps")->addComponent<Steps>();
  s->startSequence(s->run());
  // Each wait takes 5 frames: after 199 frames 39 waits have ended, at frame 195, and the last
  // ends exactly on frame 200.
  frames(199, 0.01f);
  EXPECT_EQ(s->done, 39);
  frames(1, 0.01f);
  EXPECT_EQ(s->done, 40);
}

TEST_F(Sequences, RealTimeWaitRunsAtTimeScaleZero) {
  engine.time.timeScale = 0;
  w->startSequence(w->waitReal(0.5f));
  // 29 frames are about 0.483 s and 31 about 0.517 s, so the checks stand on either side of 0.5 s
  // without depending on rounding at frame 30.
  frames(29);
  EXPECT_EQ(w->stage, 1);
  frames(2);
  EXPECT_EQ(w->stage, 2);
}

TEST_F(Sequences, NextFrameResumesOncePerFrame) {
  w->startSequence(w->frames());
  EXPECT_EQ(w->stage, 1);
  frames(1);
  EXPECT_EQ(w->stage, 2);
  frames(1);
  EXPECT_EQ(w->stage, 3);
}

TEST_F(Sequences, ConditionIsTestedEachFrame) {
  w->startSequence(w->until());
  frames(3);
  // This sequence sets no stage before its wait, so 0 means it is still waiting.
  EXPECT_EQ(w->stage, 0);
  w->flag = true;
  frames(1);
  EXPECT_EQ(w->stage, 9);
}

TEST_F(Sequences, AwaitingAnotherSequenceRunsItToItsEnd) {
  w->startSequence(w->outer());
  seconds(0.2);
  EXPECT_EQ(w->stage, 11);
}

TEST_F(Sequences, StoppedByHandleOrByDeactivationOrRemoval) {
  auto h = w->startSequence(w->waitGame(0.1f));
  w->stopSequence(h);
  seconds(0.2);
  EXPECT_EQ(w->stage, 1);

  w->stage = 0;
  w->startSequence(w->waitGame(0.1f));
  w->gameObject().setActive(false);
  // Switching the object on again does not revive the sequence that was stopped by switching it
  // off.
  w->gameObject().setActive(true);
  seconds(0.2);
  EXPECT_EQ(w->stage, 1);

  w->startSequence(w->waitGame(0.1f));
  // A count of one also shows that the two sequences stopped earlier are no longer held by the
  // scheduler.
  EXPECT_EQ(engine.scheduler().runningCount(), 1u);
  engine.destroy(&w->gameObject());
  frames(1);
  EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

TEST_F(Sequences, SequenceByOperationName) {
  w->startSequence("frames");
  EXPECT_EQ(w->stage, 1);
  w->startSequence("nope");
  EXPECT_TRUE(loggedContains("nope"));
}

TEST_F(Sequences, DelayedAndRepeatingCalls) {
  w->invoke("Tick", 0.5f);
  seconds(0.45);
  EXPECT_EQ(w->calls, 0);
  seconds(0.1);
  EXPECT_EQ(w->calls, 1);
  w->invokeRepeating("Tick", 0.1f, 0.25f);
  EXPECT_TRUE(w->isInvoking("Tick"));
  seconds(0.65);  // at 0.1, 0.35, 0.6
  // One call from the earlier invoke plus the three repeats.
  EXPECT_EQ(w->calls, 4);
  w->cancelInvoke("Tick");
  seconds(1.0);
  EXPECT_EQ(w->calls, 4);
}

TEST_F(Sequences, DelayedCallKeepsRunningWhileInactiveAndIsCancelledByRemoval) {
  w->invoke("Tick", 0.1f);
  // Unlike a sequence, a delayed call survives its object being switched off and still fires.
  w->gameObject().setActive(false);
  seconds(0.2);
  EXPECT_EQ(w->calls, 1);
  w->gameObject().setActive(true);
  w->invoke("Tick", 0.1f);
  // Removes only the component, not its object; the pending call must vanish without a failure
  // being logged.
  engine.destroy(w);
  seconds(0.3);
  EXPECT_EQ(engine.scheduler().invoking(w, "Tick"), false);
  EXPECT_FALSE(loggedContains("Delayed call failed"));
}

TEST_F(Sequences, MessagesReachEveryComponentWithTheOperationAndNothingElse) {
  GameObject* o = make("o");
  auto* a = o->addComponent<Waiter>();
  auto* b = o->addComponent<Waiter>();
  o->sendMessage("Tick");
  // A message that no component handles is ignored silently, whereas starting a sequence by an
  // unknown name logs it.
  o->sendMessage("NoSuchOperation");
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
  EXPECT_TRUE(logged().empty());
}
