/*
 * Follows trigger pairs through their life: one enter on the first step inside, a stay on each
 * later step, one exit at the end, heard on both sides. Most tests call build() for a static
 * trigger cube and a kinematic ball, then move, disable, destroy or filter one of them and step
 * the world. Recorders on both objects keep the lines in order, so the tests check counts as well
 * as the last line. Two tables cover which kinds of collider meet at all and which filters silence
 * a pair.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;
using orca::testing::Recorder;

namespace {

struct Triggers : ::testing::Test, orca::testing::PhysicsFixture {
  // A static trigger cube at the origin and a kinematic ball (radius 0.25) at `at`.
  BoxCollider* trigger = nullptr;
  SphereCollider* ball = nullptr;
  Recorder* atTrigger = nullptr;
  Recorder* atBall = nullptr;
  // The ball's body is kinematic, so it stays where a test puts it. Starting at the origin means
  // the pair overlaps from the first step; starting at distance 2 or 3 leaves it apart.
  void build(vec3 at) {
    trigger = box("trigger", {0, 0, 0}, {1, 1, 1}, true);
    ball = collider<SphereCollider>("ball", at);
    ball->radius = 0.25f;
    body(ball, true);
    atTrigger = recorder(trigger);
    atBall = recorder(ball);
  }
};

}  // namespace

TEST_F(Triggers, PassingThroughEntersOnceStaysEveryStepInsideAndExitsOnce) {
  build({-2, 0, 0});
  int entered = -1, exited = -1;
  for (int i = 0; i < 40; ++i) {
    // The ball goes from -1.9 to 2 in steps of 0.1. It is first inside at -0.7 (i = 12) and first
    // outside at 0.8 (i = 27), so the difference is 15.
    ball->transform().setPosition({-2 + 0.1f * (i + 1), 0, 0});
    size_t before = atTrigger->heard.size();
    steps(1);
    size_t now = atTrigger->heard.size();
    // Set before the next check, so the entering step is also held to exactly one callback, and so
    // is the step that brings the exit.
    if (entered < 0 && now > before) entered = i;
    if (entered >= 0 && exited < 0) {
      ASSERT_EQ(now - before, 1u) << "step " << i << ": one callback per step while the pair lasts";
      if (atTrigger->heard.back() == "exit ball") exited = i;
    }
  }
  ASSERT_GE(entered, 0);
  ASSERT_GE(exited, 0);
  // The ball overlaps the cube while its centre is within 0.75 of the middle: about 15 steps.
  EXPECT_NEAR(exited - entered, 15, 1);
  EXPECT_EQ(atTrigger->heard.front(), "enter ball");
  EXPECT_EQ(atTrigger->count("enter ball"), 1);
  EXPECT_EQ(atTrigger->count("exit ball"), 1);
  // The first of the 15 steps inside sends the enter instead of a stay, which leaves 14 stays.
  EXPECT_EQ(atTrigger->count("stay ball"), exited - entered - 1);
  // The other side hears the same.
  EXPECT_EQ(atBall->count("enter trigger"), 1);
  EXPECT_EQ(atBall->count("stay trigger"), exited - entered - 1);
  EXPECT_EQ(atBall->count("exit trigger"), 1);
}

TEST_F(Triggers, ActivatedInsideEntersOnTheNextStep) {
  build({0, 0, 0});
  ball->gameObject().setActive(false);
  steps(3);
  EXPECT_TRUE(atTrigger->heard.empty());
  ball->gameObject().setActive(true);
  // Activation alone sends nothing; the enter comes out of the next physics step.
  EXPECT_TRUE(atTrigger->heard.empty());
  steps(1);
  EXPECT_EQ(atTrigger->heard, std::vector<std::string>{"enter ball"});
  steps(1);
  EXPECT_EQ(atTrigger->heard.back(), "stay ball");
}

namespace {

struct Leaving {
  const char* name;
  bool ballLeaves;  // otherwise the trigger leaves
  // Plain function pointers, so the table can hold the small functions below. Each receives the
  // leaving collider and acts on it or on its object.
  void (*leave)(Component& c);
  void (*comeBack)(Component& c);  // null: it is gone for good
};

void destroyObject(Component& c) { engine().destroy(&c.gameObject()); }
void deactivate(Component& c) { c.gameObject().setActive(false); }
void activate(Component& c) { c.gameObject().setActive(true); }
void disable(Component& c) { c.setEnabled(false); }
void enable(Component& c) { c.setEnabled(true); }
// Takes away just the collider; its object, body and recorder remain.
void destroyComponent(Component& c) { engine().destroy(&c); }

class LeavingSide : public Triggers, public ::testing::WithParamInterface<Leaving> {};

}  // namespace

TEST_P(LeavingSide, EndsThePairAtOnceAndSendsNothingMore) {
  const Leaving& p = GetParam();
  build({0, 0, 0});
  // Long enough for the pair to be past its enter and sending stays before one side leaves.
  steps(3);
  // Both branches need a common pointer type, so one is cast to Collider and the other converts.
  Collider* leaver = p.ballLeaves ? static_cast<Collider*>(ball) : trigger;
  Recorder* stays = p.ballLeaves ? atTrigger : atBall;
  Recorder* goes = p.ballLeaves ? atBall : atTrigger;
  // The name the staying side hears in its lines is that of the leaver; the leaver hears the name
  // of the one that stays.
  std::string other = p.ballLeaves ? "ball" : "trigger";
  std::string self = p.ballLeaves ? "trigger" : "ball";
  p.leave(*leaver);
  steps(1);  // a removal takes effect at the end of this frame
  EXPECT_EQ(stays->count("exit " + other), 1);
  EXPECT_EQ(stays->heard.back(), "exit " + other);
  size_t heard = stays->heard.size();
  steps(3);
  EXPECT_EQ(stays->heard.size(), heard) << "nothing after the exit";
  // After a removal for good the leaver's recorder may be gone with its object, so it must not be
  // read past this point.
  if (!p.comeBack) return;
  EXPECT_EQ(goes->count("exit " + self), 1) << "a side that stays in the scene hears its exit too";
  p.comeBack(*leaver);
  steps(1);
  // Coming back while still overlapping begins a new pair, which starts with an enter and not with
  // a stay.
  EXPECT_EQ(stays->heard.back(), "enter " + other);
}

INSTANTIATE_TEST_SUITE_P(Physics, LeavingSide,
                         ::testing::Values(Leaving{"RemoveBall", true, destroyObject, nullptr},
                                           Leaving{"RemoveTrigger", false, destroyObject, nullptr},
                                           Leaving{"RemoveBallCollider", true, destroyComponent, nullptr},
                                           Leaving{"DeactivateBall", true, deactivate, activate},
                                           Leaving{"DeactivateTrigger", false, deactivate, activate},
                                           Leaving{"DisableBallCollider", true, disable, enable},
                                           Leaving{"DisableTriggerCollider", false, disable, enable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ADisabledColliderSendsNothing) {
  build({0, 0, 0});
  // Disabled before the first step, so no pair ever begins and no exit is due either.
  trigger->setEnabled(false);
  steps(5);
  EXPECT_TRUE(atTrigger->heard.empty());
  EXPECT_TRUE(atBall->heard.empty());
}

namespace {

// Combines two things: which body the collider has (none, kinematic or dynamic) and whether it is
// a trigger.
enum class Role { Static, StaticTrigger, Kinematic, KinematicTrigger, Dynamic, DynamicTrigger };

struct PairCase {
  const char* name;
  Role a, b;
  const char* heard;  // what A hears about B in the first step ("" for nothing)
};

class PairKinds : public ::testing::Test,
                  public orca::testing::PhysicsFixture,
                  public ::testing::WithParamInterface<PairCase> {
 protected:
  // Hides the fixture's own make() inside this class. box() still reaches the original, because it
  // is looked up in the fixture's scope.
  BoxCollider* make(const char* name, Role r, float x) {
    bool trigger = r == Role::StaticTrigger || r == Role::KinematicTrigger || r == Role::DynamicTrigger;
    BoxCollider* c = box(name, {x, 0, 0}, {1, 1, 1}, trigger);
    if (r == Role::Kinematic || r == Role::KinematicTrigger) body(c, true);
    // Gravity is off, so a dynamic box is not pulled away from its partner.
    if (r == Role::Dynamic || r == Role::DynamicTrigger) body(c, false, false);
    return c;
  }
};

}  // namespace

TEST_P(PairKinds, EventsNeedABodyAndSolidsNeedADynamicOne) {
  const PairCase& p = GetParam();
  Recorder* a = recorder(make("A", p.a, 0));
  // Cubes of size 1 placed 0.5 apart, so each pair overlaps by half from the start.
  Recorder* b = recorder(make("B", p.b, 0.5f));
  steps(1);
  std::vector<std::string> expected;
  // Looks at the first character, so an empty text expects silence. The pointer itself must not be
  // null.
  if (*p.heard) expected.push_back(std::string(p.heard) + " B");
  EXPECT_EQ(a->heard, expected);
  // Only the number of lines is compared, since B's lines name A.
  EXPECT_EQ(b->heard.size(), expected.size()) << "both sides hear it";
}

// A pair with a trigger is heard once either side has a body, even a kinematic one. Two solids are
// heard only if one is dynamic, so kinematic against static stays silent while dynamic against
// static gives a hit.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairKinds,
    ::testing::Values(PairCase{"StaticStatic", Role::Static, Role::Static, ""},
                      PairCase{"StaticTriggerStatic", Role::StaticTrigger, Role::Static, ""},
                      PairCase{"StaticTriggers", Role::StaticTrigger, Role::StaticTrigger, ""},
                      PairCase{"StaticTriggerKinematic", Role::StaticTrigger, Role::Kinematic, "enter"},
                      PairCase{"KinematicTriggerStatic", Role::KinematicTrigger, Role::Static, "enter"},
                      PairCase{"KinematicTriggers", Role::KinematicTrigger, Role::KinematicTrigger, "enter"},
                      PairCase{"KinematicStatic", Role::Kinematic, Role::Static, ""},
                      PairCase{"KinematicKinematic", Role::Kinematic, Role::Kinematic, ""},
                      PairCase{"DynamicStatic", Role::Dynamic, Role::Static, "hit"},
                      PairCase{"DynamicKinematic", Role::Dynamic, Role::Kinematic, "hit"},
                      PairCase{"DynamicTriggerStatic", Role::DynamicTrigger, Role::Static, "enter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, AChildColliderReportsToItsObjectAndToItsBodysObject) {
  trigger = box("trigger", {0, 0, 0}, {1, 1, 1}, true);
  GameObject* boat = make("boat");
  boat->transform().setPosition({5, 0, 0});
  // The recorder only serves as a handle to the boat here; the body is added to the recorder's
  // object.
  body(boat->addComponent<Recorder>(), true);
  auto* hull = collider<SphereCollider>("hull", {5, 0, 0}, false, &boat->transform());
  atTrigger = recorder(trigger);
  Recorder* atHull = recorder(hull);
  // Moving the boat carries the hull from x = 5 into the cube, as the hull sits at the boat's own
  // position.
  boat->transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(hull->attachedRigidbody(), boat->getComponent<Rigidbody>());
  // The trigger hears one line, with the hull's name and not the boat's, though two objects on the
  // other side are told.
  EXPECT_EQ(atTrigger->heard, std::vector<std::string>{"enter hull"});
  EXPECT_EQ(atHull->heard, std::vector<std::string>{"enter trigger"});
  EXPECT_EQ(boat->getComponent<Recorder>()->heard, std::vector<std::string>{"enter trigger"});
}

namespace {

// Takes the other side out of play from inside its own enter callback.
struct Remover : Component {
  bool destroy = false;
  // Runs while the enter is being delivered, so the pair loses a side in the middle of the
  // dispatch.
  void onTriggerEnter(Collider& other) override {
    if (destroy)
      engine().destroy(&other.gameObject());
    else
      other.gameObject().setActive(false);
  }
};

}  // namespace

TEST_F(Triggers, ACallbackThatTakesTheOtherSideAwayEndsThePairOnce) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "removed" : "deactivated");
    build({0, 0, 0});
    trigger->gameObject().addComponent<Remover>()->destroy = destroy;
    // Steps past the enter, so that a repeated exit or a stray stay would be recorded.
    steps(3);
    EXPECT_EQ(atTrigger->count("enter ball"), 1);
    EXPECT_EQ(atTrigger->count("exit ball"), 1);
    EXPECT_EQ(atTrigger->count("stay ball"), 0);
    engine.destroy(&trigger->gameObject());
    // In the destroying round the callback has already removed the ball and its pointer must not
    // be used. In the other round it is merely inactive and has to be removed here, so the next
    // build() starts without leftovers.
    if (!destroy) engine.destroy(&ball->gameObject());
    steps(1);
  }
}

TEST_F(Triggers, ASceneEndingSendsNothingToWhatSurvivesIt) {
  engine.registerScene("Next", sceneFromCode([](Scene&) {}));
  build({0, 0, 0});
  // The ball outlives the scene change, while the trigger goes with its scene.
  engine.dontDestroyOnLoad(&ball->gameObject());
  steps(2);
  ASSERT_EQ(atBall->count("enter trigger"), 1);
  ASSERT_TRUE(engine.loadSceneNow("Next"));
  steps(2);
  EXPECT_EQ(atBall->count("exit trigger"), 0);
  // The two steps before the change gave an enter and a stay. That stay must still be the last
  // line, so the trigger's end with its scene counts as no exit.
  EXPECT_EQ(atBall->heard.back(), "stay trigger");
}

namespace {

struct Filtering {
  const char* name;
  int layerA, layerB;
  // The first silences this one pair of colliders, the second silences layers 8 and 9 towards each
  // other.
  bool ignorePair, ignoreLayers89;
  bool heard;
};

class Filtered : public Triggers, public ::testing::WithParamInterface<Filtering> {};

}  // namespace

TEST_P(Filtered, IgnoredPairsAndLayersNeverTrigger) {
  const Filtering& p = GetParam();
  // Starts outside the cube, so layers and filters are in place before the two could meet.
  build({3, 0, 0});
  trigger->gameObject().layer = p.layerA;
  ball->gameObject().layer = p.layerB;
  if (p.ignorePair) Physics::ignoreCollision(trigger, ball);
  if (p.ignoreLayers89) Physics::ignoreLayerCollision(8, 9);
  for (int i = 0; i < 60; ++i) {
    // Sixty steps take the ball from 3 to -2.9, right through the cube, so a pair that is not
    // filtered is bound to be heard.
    ball->transform().setPosition({3 - 0.1f * i, 0, 0});
    steps(1);
  }
  EXPECT_EQ(!atTrigger->heard.empty(), p.heard);
  EXPECT_EQ(!atBall->heard.empty(), p.heard);
}

// Swapping layers 8 and 9 changes nothing, and ignoring 8 with 9 leaves 8 with 10 heard.
INSTANTIATE_TEST_SUITE_P(Physics, Filtered,
                         ::testing::Values(Filtering{"Plain", 0, 0, false, false, true},
                                           Filtering{"IgnoredPair", 0, 0, true, false, false},
                                           Filtering{"IgnoredLayers", 8, 9, false, true, false},
                                           Filtering{"IgnoredLayersOtherWay", 9, 8, false, true, false},
                                           Filtering{"OtherLayers", 8, 10, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, IgnoringAPairInsideEndsIt) {
  build({0, 0, 0});
  steps(2);
  // The pair is already running, so ignoring it has to end it with an exit and not just stop the
  // stays. The question below swaps the two colliders, as their order must not matter.
  Physics::ignoreCollision(trigger, ball);
  EXPECT_TRUE(Physics::getIgnoreCollision(ball, trigger));
  steps(2);
  EXPECT_EQ(atTrigger->heard.back(), "exit ball");
  // Passing false lifts the filter; the ball has not moved, so the overlap counts as a new enter.
  Physics::ignoreCollision(trigger, ball, false);
  steps(1);
  EXPECT_EQ(atTrigger->heard.back(), "enter ball");
}

TEST(PhysicsLate, AWorldAddedAfterTheSceneTakesInWhatIsAlreadyThere) {
  orca::testing::EngineFixture f;
  registerPhysics();
  GameObject* zone = f.make("zone");
  zone->addComponent<BoxCollider>()->isTrigger = true;
  Recorder* heard = zone->addComponent<Recorder>();
  GameObject* ball = f.make("ball");
  ball->addComponent<SphereCollider>();
  ball->addComponent<Rigidbody>()->isKinematic = true;
  // These frames run without a physics world, so nothing is recorded yet.
  f.frames(2, 0.02f);
  // Created after both objects, the world has to take in their colliders and the body itself, so
  // that a single step is enough for the enter.
  PhysicsWorld::ensure(f.engine);
  f.frames(1, 0.02f);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"enter ball"});
}
