/*
 * Drives the Animator state machine through its public calls and checks triggers, conditions,
 * cross-fades, clocks, layers, inspection, logging and controller validation. The fixture builds
 * an object "Door" with a child "Hinge" and a controller of six states, two of which swing the
 * hinge. A test sets parameters or asks for a state, steps frames or seconds, then reads the state
 * info, the hinge's yaw or the log. Some effects, such as those of play, are expected straight
 * after the call, others only after a frame. Where the shared controller does not fit, a test
 * builds its own or copies and extends this one.
 */
#include "tests/engine/anim/anim_fixture.hpp"

using namespace orca;
using namespace orca::testing;
using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

namespace {

// gtest makes a new instance for each test, so states and parameters left by one test do not reach
// the next.
struct AnimatorTest : AnimFixture {
  GameObject* door = nullptr;
  Animator* anim = nullptr;
  // idle ⇄ hit on the trigger "Hit"; idle → run while "Speed" > 0.5; "attack" plays once
  // (0.5 s) and returns to idle at its end; "open" swings the hinge and does not loop.
  AnimatorTest() {
    auto idle = state("idle");
    idle.transitions = {to("hit", {when("Hit")}), to("run", {when("Speed", Mode::Greater, 0.5f)})};
    auto hit = state("hit");
    hit.transitions = {to("idle", {when("Hit")})};
    auto attack = state("attack", 0.5f, false);
    AnimatorTransition back = to("idle");
    // The transition has no condition, so the exit time alone holds it back until "attack" has run
    // its length.
    back.hasExitTime = true;
    attack.transitions = {back};
    auto open = state("open", 1.0f, false);
    open.motion = swing();
    // Differs from "open" only in looping, so the same time past the end can be checked for both:
    // the end pose in one, wrapping round in the other.
    auto loopOpen = state("openLoop", 1.0f, true);
    loopOpen.motion = swing();
    auto c = controllerOf({param("Hit", Type::Trigger), param("Bite", Type::Trigger), param("Speed", Type::Float),
                           param("Door", Type::Int), param("Open", Type::Bool)},
                          {idle, hit, state("run"), attack, open, loopOpen});
    door = make("Door");
    make("Hinge", &door->transform());
    anim = door->addComponent<Animator>();
    anim->controller = c;
  }
  // During a cross-fade this is still the state being left; the target is read through
  // getNextStateInfo.
  std::string current(int layer = 0) { return anim->getCurrentStateInfo(layer).name; }
  // Relies on the constructor having made a child named "Hinge", since the result of the lookup is
  // dereferenced directly.
  Transform& hinge() { return *door->transform().find("Hinge"); }
};

}  // namespace

// No frame has run here, so the first state in the list must be readable as soon as the controller
// is assigned.
TEST_F(AnimatorTest, StartsInTheLayersDefaultState) {
  EXPECT_EQ(current(), "idle");
  EXPECT_FALSE(anim->isInTransition(0));
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  anim->setTrigger("Hit");
  // One frame must be enough both to take the transition and to clear the trigger.
  frames(1);
  EXPECT_EQ(current(), "hit");
  EXPECT_EQ(anim->inspect("parameters.Hit"), Value{false});
  // Had it stayed set, hit → idle would fire on the next frame.
  frames(5);
  EXPECT_EQ(current(), "hit");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesItOrItIsReset) {
  anim->setTrigger("Bite");  // nothing tests "Bite"
  frames(3);
  EXPECT_EQ(anim->inspect("parameters.Bite"), Value{true});
  anim->resetTrigger("Bite");
  EXPECT_EQ(anim->inspect("parameters.Bite"), Value{false});
  // Set and reset with no frame between them, so the transition out of idle never gets to see the
  // trigger.
  anim->setTrigger("Hit");
  anim->resetTrigger("Hit");
  frames(1);
  EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTest, CrossFadeEndsInTheTargetStateAfterItsTime) {
  anim->crossFade("run", 0.25f);
  frames(1);
  EXPECT_TRUE(anim->isInTransition(0));
  EXPECT_EQ(current(), "idle");
  EXPECT_EQ(anim->getNextStateInfo(0).name, "run");
  // One frame of 1/60 s plus 0.2 s makes about 0.22 s, still short of the 0.25 s fade. The 0.06 s
  // that follow take it just past the end.
  seconds(0.2);
  EXPECT_TRUE(anim->isInTransition(0));
  seconds(0.06);
  EXPECT_FALSE(anim->isInTransition(0));
  EXPECT_EQ(current(), "run");
  // The target's clock runs from the start of the fade, not from its end; otherwise this would be
  // close to 0.
  EXPECT_NEAR(anim->getCurrentStateInfo(0).normalizedTime, 0.26f, 0.03f);
}

TEST_F(AnimatorTest, AskingAgainDuringACrossFadeDoesNotRestartIt) {
  anim->crossFade("run", 0.25f);
  // Counts the frames run, including the one in the loop's initialiser. The limit of 60 ends the
  // loop should each request restart the fade, which would then never finish.
  int frame = 1;
  for (frames(1); anim->isInTransition(0) && frame < 60; ++frame) {
    anim->crossFade("run", 0.25f);
    frames(1);
  }
  EXPECT_EQ(current(), "run");
  EXPECT_NEAR(frame, 15, 1);  // 0.25 s
  // The target's own time must not be reset by the repeated requests either.
  EXPECT_NEAR(anim->getCurrentStateInfo(0).normalizedTime, 0.25f, 0.03f);
}

// Unlike a repeated request for the state being faded to, a request for the state already playing
// is carried out: it fades from the state into a new run of itself.
TEST_F(AnimatorTest, CrossFadeToThePlayingStateStartsItAgain) {
  anim->play("attack");
  seconds(0.2);
  // "attack" is at 0.2 s here. Had it simply gone on, it would read 0.32 / 0.5 = 0.64 at the end
  // instead of 0.24.
  anim->crossFade("attack", 0.1f);
  EXPECT_TRUE(anim->isInTransition(0));
  seconds(0.12);
  EXPECT_EQ(current(), "attack");
  EXPECT_NEAR(anim->getCurrentStateInfo(0).normalizedTime, 0.24f, 0.05f);  // 0.12 s of a 0.5 s state
}

TEST_F(AnimatorTest, PlayingEndsACrossFadeAtOnce) {
  anim->crossFade("run", 1.0f);
  frames(2);
  // No frame runs between this call and the checks, so the fade has to be dropped inside play
  // itself.
  anim->play("hit");
  EXPECT_FALSE(anim->isInTransition(0));
  EXPECT_EQ(current(), "hit");
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
  frames(3);
  float before = anim->getCurrentStateInfo(0).normalizedTime;
  anim->setEnabled(false);
  anim->setTrigger("Hit");  // parameters can still be set
  frames(10);
  // Compared exactly, because not even one step of time may be added while the animator is
  // disabled.
  EXPECT_EQ(anim->getCurrentStateInfo(0).normalizedTime, before);
  EXPECT_EQ(current(), "idle");
  // The trigger set while disabled is still pending, so the first frame after enabling takes the
  // transition.
  anim->setEnabled(true);
  frames(1);
  EXPECT_EQ(current(), "hit");
}

TEST_F(AnimatorTest, PlayedStatePosesByItsNormalisedTime) {
  // One full run of a state is 1.0 of normalised time. Past that, a looping state is posed by the
  // fraction, so 3.5 gives the same 45 degrees as 0.5.
  struct Case {
    const char* state;
    float normalizedTime;
    float expectedYaw;
  } cases[] = {
      {"open", 3.0f, 90.0f},      // past the end of a non-looping state: its end pose
      {"open", 0.5f, 45.0f},      // eased half way
      {"open", 0.0f, 0.0f},
      {"openLoop", 3.0f, 0.0f},   // a looping state three loops in is at its start
      {"openLoop", 3.5f, 45.0f},
  };
  for (const Case& c : cases) {
    anim->speed = 0.0f;  // hold the time where it was put
    anim->play(c.state, 0, c.normalizedTime);
    frames(1);
    EXPECT_NEAR(yaw(hinge()), c.expectedYaw, 0.01f) << c.state << " at " << c.normalizedTime;
    // The reported time is neither clamped nor wrapped: it stays at 3.0 although the pose comes
    // from the end or the start of the state.
    EXPECT_FLOAT_EQ(anim->getCurrentStateInfo(0).normalizedTime, c.normalizedTime);
  }
}

TEST_F(AnimatorTest, ExitTimeReturnsAfterOneRunOfTheState) {
  anim->play("attack");
  // 0.45 s is 0.9 of the 0.5 s state, so it must still be playing; the next 0.1 s brings it to
  // 0.55 s, past its end.
  seconds(0.45);
  EXPECT_EQ(current(), "attack");
  seconds(0.1);
  EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTest, ConditionsCompareTheirParameter) {
  // Threshold and value are floats whatever the parameter's type, and the value is converted when
  // it is set. The rows where both are 0.5 pin down that Greater and Less are strict.
  struct Case {
    Type type;
    Mode mode;
    float threshold;
    float value;
    bool fires;
  } cases[] = {
      {Type::Float, Mode::Greater, 0.5f, 0.6f, true},  {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
      {Type::Float, Mode::Less, 0.5f, 0.4f, true},     {Type::Float, Mode::Less, 0.5f, 0.5f, false},
      {Type::Int, Mode::Equals, 2.0f, 2.0f, true},     {Type::Int, Mode::Equals, 2.0f, 1.0f, false},
      {Type::Int, Mode::NotEqual, 2.0f, 1.0f, true},   {Type::Int, Mode::NotEqual, 2.0f, 2.0f, false},
      {Type::Int, Mode::Greater, 1.0f, 2.0f, true},    {Type::Bool, Mode::If, 0.0f, 1.0f, true},
      {Type::Bool, Mode::If, 0.0f, 0.0f, false},       {Type::Bool, Mode::IfNot, 0.0f, 0.0f, true},
      {Type::Bool, Mode::IfNot, 0.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    auto a = state("a");
    a.transitions = {to("b", {when("p", c.mode, c.threshold)})};
    // A new animator for each row, so that no state or parameter value carries over from the row
    // before.
    Animator* m = make("m")->addComponent<Animator>();
    m->controller = controllerOf({param("p", c.type)}, {a, state("b")});
    // The controller has to be assigned first, because it declares "p" and its type. Only the
    // setter of that type is called, as a mismatched one logs and changes nothing.
    if (c.type == Type::Float) m->setFloat("p", c.value);
    if (c.type == Type::Int) m->setInteger("p", static_cast<int>(c.value));
    if (c.type == Type::Bool) m->setBool("p", c.value != 0.0f);
    // Steps this animator alone, not the engine, so one small update decides between "a" and "b".
    m->advance(0.01f);
    EXPECT_EQ(m->getCurrentStateInfo(0).name, c.fires ? "b" : "a")
        << "mode " << int(c.mode) << " threshold " << c.threshold << " value " << c.value;
  }
}

TEST_F(AnimatorTest, ParametersReadBackWhatWasSet) {
  anim->setFloat("Speed", 0.25f);
  anim->setInteger("Door", 3);
  anim->setBool("Open", true);
  EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 0.25f);
  EXPECT_EQ(anim->getInteger("Door"), 3);
  EXPECT_TRUE(anim->getBool("Open"));
  // Inspection must give each value in the parameter's own type: an int for "Door", a float for
  // "Speed".
  EXPECT_EQ(anim->inspect("parameters.Door"), Value{3});
  EXPECT_EQ(anim->inspect("parameters.Speed"), Value{0.25f});
}

TEST_F(AnimatorTest, UnknownNamesLogOneLineEachAndChangeNothing) {
  anim->setFloat("Sped", 1.0f);
  anim->setFloat("Sped", 2.0f);
  EXPECT_EQ(anim->getFloat("Sped"), 0.0f);
  anim->play("jump");
  anim->crossFade("jump", 0.2f);
  // "idle" exists, but the controller has a single layer, so this fails on the layer and not on
  // the name.
  anim->play("idle", 4);
  anim->setBool("Speed", true);  // a float, not a bool
  frames(2);
  EXPECT_EQ(current(), "idle");
  EXPECT_FLOAT_EQ(anim->getFloat("Speed"), 0.0f);
  EXPECT_EQ(logCount("no float parameter 'Sped'"), 1);
  EXPECT_EQ(logCount("no state 'jump'"), 1);
  EXPECT_EQ(logCount("no layer 4"), 1);
  EXPECT_EQ(logCount("parameter 'Speed' is a float, not a bool"), 1);
  // Seven faulty calls leave four lines: three calls on "Sped", two on "jump", and one each for
  // the layer and the type. The read of "Sped" counts among them and adds no line.
  EXPECT_EQ(logged().size(), 4u);
  EXPECT_TRUE(loggedContains("Animator on 'Door'"));
}

TEST_F(AnimatorTest, WithoutAControllerItLogsOnceAndDoesNothing) {
  Animator* bare = make("Bare")->addComponent<Animator>();
  bare->setTrigger("Hit");
  bare->setTrigger("Hit");
  bare->play("idle");
  // Updating without a controller must add no line of its own, or the count below would be above
  // two.
  frames(2);
  EXPECT_EQ(bare->getCurrentStateInfo(0).name, "");
  EXPECT_FALSE(bare->hasState(0, "idle"));
  EXPECT_EQ(logCount("Animator on 'Bare'"), 2);  // one for the trigger, one for the play
}

TEST_F(AnimatorTest, SpeedScalesTheClock) {
  anim->speed = 2.0f;
  // 0.5 s at double speed moves the clock by one second, a full length of idle. At speed 0 the ten
  // further frames add nothing.
  seconds(0.5);
  EXPECT_NEAR(anim->getCurrentStateInfo(0).normalizedTime, 1.0f, 0.02f);
  anim->speed = 0.0f;
  frames(10);
  EXPECT_NEAR(anim->getCurrentStateInfo(0).normalizedTime, 1.0f, 0.02f);
}

TEST_F(AnimatorTest, GameTimeAnimatorsStopWhilePausedAndRealTimeOnesGoOn) {
  Animator* ui = make("Popup")->addComponent<Animator>();
  // Both animators use the same controller object, yet each keeps its own state and clock, as the
  // two different times below show.
  ui->controller = anim->controller;
  ui->updateMode = AnimatorUpdateMode::UnscaledTime;
  engine.time.timeScale = 0.0f;
  // 30 frames are 0.5 s of real time, which only the unscaled animator counts; the other must stay
  // at exactly 0.
  frames(30);
  EXPECT_EQ(anim->getCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_NEAR(ui->getCurrentStateInfo(0).normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, PlayWithoutALayerFindsTheFirstLayerThatHasTheState) {
  // The layer is added to a copy, which is then assigned, so the animator takes up a new
  // controller instead of having the one in use changed under it.
  auto c = std::make_shared<AnimatorController>(*anim->controller);
  AnimatorLayer upper;
  upper.name = "Upper";
  upper.weight = 0.5f;
  upper.states = {state("rest"), state("wave")};
  c->layers.push_back(upper);
  anim->controller = c;
  // Layer 0 has no "wave", so the search goes on to layer 1, and layer 0 must be left in idle.
  anim->play("wave");
  EXPECT_EQ(current(1), "wave");
  EXPECT_EQ(current(0), "idle");
  EXPECT_TRUE(anim->hasState(1, "wave"));
  EXPECT_FALSE(anim->hasState(0, "wave"));
  EXPECT_EQ(anim->getLayerIndex("Upper"), 1);
  EXPECT_FLOAT_EQ(anim->getLayerWeight(1), 0.5f);
  // The index in brackets picks the layer; plain "state" reads layer 0.
  EXPECT_EQ(anim->inspect("state[1]"), Value{std::string("wave")});
}

TEST_F(AnimatorTest, InspectNamesWhatItCannotRead) {
  std::string error;
  EXPECT_EQ(anim->inspect("state"), Value{std::string("idle")});
  EXPECT_EQ(anim->inspect("inTransition"), Value{false});
  // A failed read gives an empty result and puts the reason in the optional error string. It
  // differs from a successful read of false, which equals Value{false} as above.
  EXPECT_FALSE(anim->inspect("parameters.Nope", &error));
  EXPECT_NE(error.find("no parameter 'Nope'"), std::string::npos);
  EXPECT_FALSE(anim->inspect("state[7]", &error));
  EXPECT_NE(error.find("no layer '7'"), std::string::npos);
  EXPECT_FALSE(anim->inspect("mood", &error));
  EXPECT_TRUE(logged().empty());  // reads never log
}

TEST_F(AnimatorTest, ControllerValidationNamesEveryProblem) {
  auto a = state("a", 0.0f);
  // Each transition carries one mistake: an unknown target, a missing parameter, and If on a
  // float. With the zero length and the second "a" there are five, and validate() must return them
  // all instead of stopping at the first.
  a.transitions = {to("nowhere"), to("a", {when("Missing")}), to("a", {when("Speed", Mode::If)})};
  auto c = controllerOf({param("Speed", Type::Float)}, {a, state("a")});
  auto problems = c->validate();
  auto has = [&](const std::string& text) {
    for (auto& p : problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("length must be above 0"));
  EXPECT_TRUE(has("no state 'nowhere'"));
  EXPECT_TRUE(has("no parameter 'Missing'"));
  EXPECT_TRUE(has("does not fit the float parameter 'Speed'"));
  EXPECT_TRUE(has("state 'a' is defined twice"));
  // A lone state without transitions or parameters is valid, which guards against false reports.
  EXPECT_TRUE(controllerOf({}, {state("ok")})->validate().empty());
}

// An animator that culls its pose keeps its states going while nothing of it is drawn, and
// poses again as soon as a camera draws any part of it.
TEST_F(AnimatorTest, ACulledAnimatorKeepsTimeButPosesOnlyWhileDrawn) {
  anim->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
  anim->play("openLoop", 0, 0.0f);
  frames(1);
  const float yawBefore = yaw(hinge());
  frames(15);  // nothing draws in a headless run
  // The 15 frames are 0.25 s, so the clock must be past 0.2 although the hinge has not moved.
  EXPECT_GT(anim->getCurrentStateInfo(0).normalizedTime, 0.2f);
  EXPECT_FLOAT_EQ(yaw(hinge()), yawBefore);
  // Only the child is marked, not the animator's own object: one drawn part is enough to bring
  // posing back.
  hinge().gameObject().drawnFrame = engine.time.frameCount;  // a part drawn this frame
  frames(1);
  // The hinge jumps, because the pose is taken at the time reached meanwhile, about 17/60, and not
  // at the time where posing stopped.
  EXPECT_GT(std::abs(yaw(hinge()) - yawBefore), 1.0f);
  anim->cullingMode = AnimatorCullingMode::AlwaysAnimate;
  const float culledAt = yaw(hinge());
  frames(5);
  EXPECT_NE(yaw(hinge()), culledAt) << "the default poses whether drawn or not";
}
