/*
 * Drives the input system with scripted events and checks what game code would read back. Events
 * queued on the script take effect when the engine steps a frame, after which the static queries
 * answer for that frame. A press shows as down for one frame, and its release as up in a later
 * one, while physics steps get those edges by their own rules. Axes, pointer, touches, typed text
 * and error messages are covered in the same way.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/virtual_input.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// The engine lives in a base class, so it already exists when the script member is initialized
// from it. The script is a reference to the source inside the engine's input system and must not
// outlive that engine.
struct InputTest : ::testing::Test, orca::testing::EngineFixture {
  ScriptedInput& script = InputSystem::ensure(engine).scripted();
  void frame(float dt = 1.0f / 60) { engine.step(dt); }
  // Holding the three states in one value lets a single comparison check them together, so a key
  // that is down but not held cannot slip through.
  struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
  };
  static Edges key(KeyCode k) { return {Input::getKeyDown(k), Input::getKey(k), Input::getKeyUp(k)}; }
};

// Sits in the same namespace as the type, which is how the test library finds it when it prints a
// mismatch.
std::ostream& operator<<(std::ostream& o, const InputTest::Edges& e) {
  return o << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

// Counts the physics steps in which a key, a button or a virtual button reads as having gone
// down or up.
struct StepProbe : Component {
  struct Counts {
    int keyDowns = 0, keyUps = 0, buttonDowns = 0, virtualDowns = 0;
  } n;
  void fixedUpdate() override {
    // Each query adds 0 or 1, so a count above 1 means that two steps saw the same edge.
    n.keyDowns += Input::getKeyDown(KeyCode::H);
    n.keyUps += Input::getKeyUp(KeyCode::H);
    n.buttonDowns += Input::getButtonDown("Fire1");
    n.virtualDowns += Input::getButtonDown("Bite");
  }
};

}  // namespace

TEST_F(InputTest, TappedKeyIsDownAndHeldInThatFrameOnlyAndUpInTheNext) {
  const Edges idle{false, false, false};
  for (bool byName : {false, true}) {
    if (byName) script.tap("Return");
    else script.tap(KeyCode::Return);
    // Still idle: a queued event changes nothing until a frame is stepped.
    EXPECT_EQ(key(KeyCode::Return), idle);
    frame();
    EXPECT_EQ(key(KeyCode::Return), (Edges{true, true, false}));
    EXPECT_TRUE(Input::getKeyDown("return"));
    frame();
    EXPECT_EQ(key(KeyCode::Return), (Edges{false, false, true}));
    frame();
    EXPECT_EQ(key(KeyCode::Return), idle);
  }
}

// The release is held back one frame. If both events were applied at once the key would end the
// frame up, and code polling once a frame would miss the press.
TEST_F(InputTest, PressAndReleaseBeforeOneFrameCountsAsHeldForThatFrame) {
  script.keyDown(KeyCode::E);
  script.keyUp(KeyCode::E);
  frame();
  EXPECT_EQ(key(KeyCode::E), (Edges{true, true, false}));
  frame();
  EXPECT_EQ(key(KeyCode::E), (Edges{false, false, true}));
}

// Each press reaches exactly one physics step, whatever the frame rate: frames with two steps
// see it once, frames with none pass it on, and presses made while time is stopped reach none.
TEST_F(InputTest, PhysicsStepsSeeEachEdgeOnce) {
  struct Case {
    const char* name;
    std::vector<float> frames;  // frame times after the tap; 0.05 s holds two steps, 0.01 s none
    float timeScaleDuringTap = 1.0f;
    int downs, ups;
  };
  const Case cases[] = {
      {"two steps in the tap's frame", {0.05f, 0.05f}, 1.0f, 1, 1},
      {"no step in the tap's frame", {0.01f, 0.05f}, 1.0f, 1, 1},
      {"pressed and released between two steps", {0.01f, 0.01f, 0.05f}, 1.0f, 1, 1},
      {"tapped while paused, released after", {0.05f, 0.05f}, 0.0f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* probe = make(c.name)->addComponent<StepProbe>();
    frame(0.02f);  // the probe starts
    // Clears whatever was counted while the probe was starting, so the totals belong to this case
    // alone.
    probe->n = {};
    engine.time.timeScale = c.timeScaleDuringTap;
    script.tap(KeyCode::H);
    // Mouse0 is one of the inputs behind "Fire1", so the same tap also checks that named buttons
    // follow the rule for keys.
    script.tap(KeyCode::Mouse0);
    frame(c.frames[0]);  // the tap's frame
    engine.time.timeScale = 1.0f;
    for (size_t i = 1; i < c.frames.size(); ++i) frame(c.frames[i]);
    EXPECT_EQ(probe->n.keyDowns, c.downs);
    EXPECT_EQ(probe->n.keyUps, c.ups);
    EXPECT_EQ(probe->n.buttonDowns, c.downs);
    engine.destroy(&probe->gameObject());
  }
}

TEST_F(InputTest, AVirtualButtonPressedInAFrameUpdateReachesTheNextPhysicsStepOnce) {
  auto* probe = make("probe")->addComponent<StepProbe>();
  VirtualInput::registerButton("Bite");
  frame(0.02f);
  VirtualInput::pressButton("Bite");  // as an on-screen button does, after the frame's steps
  // A virtual press shows up straight away, without waiting for a frame as scripted events do.
  EXPECT_TRUE(Input::getButtonDown("Bite"));
  // This frame holds two physics steps, so a count of 1 shows that the second one did not see the
  // press again.
  frame(0.05f);
  EXPECT_EQ(probe->n.virtualDowns, 1);
  VirtualInput::releaseButton("Bite");
  frame(0.05f);
  EXPECT_EQ(probe->n.virtualDowns, 1);
}

TEST_F(InputTest, SmoothedAxisRampsToFullAndFallsBackWhileRawJumps) {
  script.keyDown(KeyCode::D);
  frame();
  // The axis moves by 3 per second: one frame of 1/60 s gives 0.05, and ten give 0.5.
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.05f, 1e-5);
  EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
  for (int i = 1; i < 10; ++i) frame();
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-5);
  for (int i = 0; i < 15; ++i) frame();
  // After 25 frames the ramp would stand at 1.25, so exact equality with 1 checks the clamp. The
  // fall further down is checked the same way at 0.
  EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);

  script.keyUp(KeyCode::D);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.5f, 1e-5);
  EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, ReversingASmoothedAxisSnapsThroughZero) {
  script.keyDown(KeyCode::UpArrow);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(Input::getAxis("Vertical"), 1.0f);
  script.keyUp(KeyCode::UpArrow);
  script.keyDown(KeyCode::S);
  frame();
  // The old value of 1 is dropped as soon as the direction flips, and the first step starts from
  // 0. Without the snap this would read 0.95 and the player would keep going the old way for a
  // third of a second.
  EXPECT_NEAR(Input::getAxis("Vertical"), -0.05f, 1e-5);
}

TEST_F(InputTest, SticksFeedTheirAxesBeyondTheDeadZone) {
  struct Case {
    PadAxis stick;
    float value;
    const char* axis;
    float expected;
  } cases[] = {
      {PadAxis::LeftX, 0.1f, "Horizontal", 0.0f},   {PadAxis::LeftX, 0.6f, "Horizontal", 0.6f},
      {PadAxis::LeftY, -0.8f, "Vertical", -0.8f},   {PadAxis::RightX, 0.5f, "RightStickHorizontal", 0.5f},
      {PadAxis::RightY, 0.15f, "RightStickVertical", 0.0f}, {PadAxis::RightY, -1.0f, "RightStickVertical", -1.0f},
  };
  for (auto& c : cases) {
    script.padAxis(c.stick, c.value);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxis(c.axis), c.expected) << c.axis << " at " << c.value;
    // Centres the stick for a frame so that its value does not carry over into the next case.
    script.padAxis(c.stick, 0.0f);
    frame();
  }
}

TEST_F(InputTest, PointerMotionAndWheelFeedTheMouseAxesForOneFrame) {
  // Gives the pointer a known starting place, so the next move is a motion of exactly (30, -10).
  script.pointerMove({100, 100});
  frame();
  script.pointerMove({130, 90});
  script.scroll({0, 2});
  frame();
  // Mouse axes are a tenth of the motion: 30 across gives 3, 10 down gives -1, and a scroll of 2
  // gives 0.2. The raw scroll is still available unscaled.
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mouseScrollDelta(), vec2(0, 2));
  EXPECT_EQ(Input::mousePosition(), vec3(130, 90, 0));
  // With no new events, motion and scroll drop to 0 but the position stays.
  frame();
  EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f);
  EXPECT_EQ(Input::mousePosition(), vec3(130, 90, 0));
}

TEST_F(InputTest, NamedButtonsFollowAnyOfTheirKeys) {
  struct Case {
    const char* button;
    KeyCode key;
  } cases[] = {{"Fire1", KeyCode::Mouse0}, {"Fire1", KeyCode::LeftControl}, {"Fire1", KeyCode::PadA},
               {"Jump", KeyCode::Space},   {"Jump", KeyCode::PadB}};
  for (auto& c : cases) {
    script.tap(c.key);
    frame();
    EXPECT_TRUE(Input::getButtonDown(c.button)) << c.button << " " << keyName(c.key);
    EXPECT_TRUE(Input::getButton(c.button));
    frame();
    EXPECT_TRUE(Input::getButtonUp(c.button)) << c.button << " " << keyName(c.key);
    EXPECT_FALSE(Input::getButton(c.button));
  }
}

// A button is held while at least one of its keys is. Its edges come from that combined state, so
// the pointer reports its own release while "Fire1" stays held by the control key.
TEST_F(InputTest, ASecondKeyOfAHeldButtonIsNoNewPressAndReleasingOneIsNoRelease) {
  script.pointerDown({5, 5});
  frame();
  EXPECT_TRUE(Input::getButtonDown("Fire1"));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  script.keyDown(KeyCode::LeftControl);
  frame();
  EXPECT_FALSE(Input::getButtonDown("Fire1"));
  script.pointerUp({5, 5});
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getButtonUp("Fire1"));
  EXPECT_TRUE(Input::getButton("Fire1"));
  script.keyUp(KeyCode::LeftControl);
  frame();
  EXPECT_TRUE(Input::getButtonUp("Fire1"));
}

TEST_F(InputTest, FirstTouchActsAsThePointerThroughItsPhases) {
  script.touchBegin(7, {50, 60});
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  // The platform's id 7 is not passed on; game code sees small ids counted from 0.
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), vec3(50, 60, 0));
  // Landing far from where the pointer was is no motion: a camera reading "Mouse X" keeps still.
  EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::getAxis("Mouse Y"), 0.0f);

  script.touchMove(7, {70, 65});
  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, vec2(20, 5));
  // The pointer follows the finger, so 20 across becomes 2 on the mouse axis at the usual tenth.
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 2.0f);
  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::getMouseButton(0));

  script.touchEnd(7, {70, 65});
  frame();
  // An ended touch stays in the list for one more frame so that game code can see it end; the
  // frame after that it is gone.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesLeaveThePointerAloneWhenTheyDoNotActAsMouse) {
  // Must come before the touch begins. The touch is still listed, but the button and position it
  // would have driven stay untouched.
  Input::setTouchesActAsMouse(false);
  script.touchBegin(1, {50, 60});
  frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), vec3(0, 0, 0));
}

// As with a quick key tap, the end is held back a frame, so both phases and the pointer's release
// can be observed.
TEST_F(InputTest, ATouchBeganAndEndedInOneFrameShowsBothPhases) {
  script.touchBegin(3, {10, 10});
  script.touchEnd(3, {10, 10});
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::getMouseButton(0));
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ASecondFingerTakesTheLowestFreeIdAndLeavesThePointerToTheFirst) {
  script.touchBegin(100, {10, 10});
  script.touchBegin(200, {300, 300});
  frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition(), vec3(10, 10, 0));
  script.touchEnd(100, {10, 10});
  // The first frame shows the touch as ended and the second removes it, which frees its id.
  frame();
  frame();
  script.touchBegin(300, {5, 5});
  frame();
  // The list keeps the older finger first, so the newcomer is at index 1 even though it gets id 0.
  // Index and finger id are therefore not interchangeable. The pointer goes to the newcomer, not
  // to the finger that stayed down.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(1).fingerId, 0);  // the first finger's id is free again
  EXPECT_EQ(Input::mousePosition(), vec3(5, 5, 0));
}

TEST_F(InputTest, UnknownNamesLogOnceAndReadAsIdle) {
  EXPECT_FALSE(Input::getKey("bogus"));
  EXPECT_FALSE(Input::getKeyDown("bogus"));
  EXPECT_FALSE(Input::getKey("bogus"));
  EXPECT_EQ(Input::getAxis("Sideways"), 0.0f);
  EXPECT_EQ(Input::getAxis("Sideways"), 0.0f);
  EXPECT_FALSE(Input::getButton("Fire9"));
  EXPECT_FALSE(Input::getMouseButton(7));
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  // Eight reads give six messages. A repeat of the same query with the same name is silent, but
  // getKey and getKeyDown each report "bogus" once. The reads themselves return idle values and do
  // not throw.
  EXPECT_EQ(logged(), (std::vector<std::string>{
                          "Input.getKey: unknown key name \"bogus\"",
                          "Input.getKeyDown: unknown key name \"bogus\"",
                          "Input.getAxis: no axis named \"Sideways\"",
                          "Input.getButton: no button named \"Fire9\"",
                          "Input.getMouseButton: no pointer button 7 (buttons are 0 to 4)",
                          "Input.getTouch: no touch 0 (0 touches this frame)",
                      }));
}

TEST_F(InputTest, ScriptedKeyNamesAreCheckedBeforeAnythingIsQueued) {
  EXPECT_THROW(script.tap("bogus"), std::invalid_argument);
  // "shift" is refused because it does not resolve to a key, unlike "left shift". The throw comes
  // before queuing, so the script stays idle.
  EXPECT_THROW(script.keyDown("shift"), std::invalid_argument);
  EXPECT_TRUE(script.idle());
}

TEST_F(InputTest, ScriptedEventsWaitForTheirFrame) {
  // A delay of 2 skips two frames, so the key goes down in the third; with no delay an event lands
  // in the very next frame.
  script.keyDown(KeyCode::W, 2);
  script.tap(KeyCode::H);
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::H));
  EXPECT_FALSE(Input::getKey(KeyCode::W));
  frame();
  EXPECT_FALSE(Input::getKey(KeyCode::W));
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::W));
  // The script counts as idle again once its last queued event has been delivered.
  EXPECT_TRUE(script.idle());
}

TEST_F(InputTest, AHeldScriptedAxisStandsInForTheDevicesUntilCleared) {
  script.setAxis("Horizontal", 0.25f);
  // "Throttle" has no device behind it. Setting it on the script is enough to make it readable,
  // which is why the log must stay empty at the end.
  script.setAxis("Throttle", 0.5f);
  frame();
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.25f);
  // A scripted value skips the ramp, so the smoothed and raw readings agree after a single frame.
  EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.25f);
  EXPECT_EQ(Input::getAxis("Throttle"), 0.5f);
  script.clearAxis("Horizontal");
  frame();
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(logged().empty());
}

TEST_F(InputTest, ResetSetsSmoothedAxesBackToZero) {
  script.keyDown(KeyCode::A);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_LT(Input::getAxis("Horizontal"), -0.4f);
  // Takes effect at once, with no frame between the reset and the read, even though the key is
  // still held.
  Input::resetInputAxes();
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  script.type("orca");
  frame();
  EXPECT_EQ(Input::inputString(), "orca");
  frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputWithoutSystem, QueriesReadIdle) {
  // The fixture is made by hand because the shared one would install an input system. Without one,
  // even queries by name must return idle values and log nothing.
  orca::testing::EngineFixture f;
  EXPECT_FALSE(Input::getKey(KeyCode::H));
  EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(Input::getButton("Jump"));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(f.logged().empty());
}
