/*
 * Drives an on-screen joystick with a scripted pointer and checks both ends of it: where the
 * handle stands and what value game code reads from the named axes. A test first builds a handle
 * with its settings, then drags relative to the rest position and releases. Axis names live in one
 * shared registry, which the joystick joins when enabled and leaves when disabled, and several
 * tests turn on who holds a name.
 */
#include "engine/input/input.hpp"
#include "engine/input/virtual_input.hpp"
#include "game/creatures/Joystick.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;
using game::AxisOption;
using game::Joystick;

namespace {

struct JoystickTest : game::testing::CreaturesFixture {
  GameObject* handle = nullptr;
  Joystick* stick = nullptr;
  vec2 rest{0};

  // The canvas must exist before build() runs, as uiButton hangs the handle on it.
  JoystickTest() { withUi(); }
  void build(AxisOption axes = AxisOption::Both, int range = 100) {
    handle = uiButton("Handle", {-700, -350}, {120, 120});
    handle->getComponent<Button>()->setEnabled(false);
    // On an active object addComponent registers the axis names at once, as the default names test
    // shows, so setting the fields afterwards would be too late.
    handle->setActive(false);  // fields first, as a scene sets them, then enabled
    stick = handle->addComponent<Joystick>();
    stick->axesToUse = axes;
    stick->MovementRange = range;
    stick->horizontalAxisName = "Horizontal";
    stick->verticalAxisName = "Vertical";
    handle->setActive(true);
    frames(1);
    // Read after a frame has run with the handle active; all offsets are measured from here.
    rest = screenCentre(handle);
  }
  vec2 offset() const { return vec2(handle->transform().position()) - rest; }
  // Press on the handle and drag it to `to` (relative to its rest position), staying pressed.
  void dragTo(vec2 to) {
    // The press gets a frame of its own, so that it lands on the handle before the pointer moves.
    // It aims at the rest position, so the handle must have been recentred since the last drag.
    pointer->press(rest);
    frames(1);
    pointer->moveTo(rest + to);
    frames(1);
  }
  static vec2 axes() { return {Input::getAxis("Horizontal"), Input::getAxis("Vertical")}; }
};

TEST_F(JoystickTest, DragIsClampedToTheRangeAndPublishedAsAFraction) {
  build();
  EXPECT_TRUE(math::approximately(vec3(stick->m_StartPos), vec3(rest, 0)));
  struct Case {
    vec2 drag, handle, published;
  };
  // Each axis is clamped by itself, so the third drag ends in the corner (-100, 100), outside a
  // circle of radius 100. Fractions of a pixel are cut towards zero: 40.7 becomes 40 and -60.2
  // becomes -60, published as 0.4 and -0.6 of the range 100.
  for (Case c : {Case{{250, 0}, {100, 0}, {1, 0}}, Case{{40.7f, -60.2f}, {40, -60}, {0.4f, -0.6f}},
                 Case{{-300, 500}, {-100, 100}, {-1, 1}}}) {
    SCOPED_TRACE(c.drag.x);
    dragTo(c.drag);
    EXPECT_NEAR(offset().x, c.handle.x, 1e-3f);
    EXPECT_NEAR(offset().y, c.handle.y, 1e-3f);
    EXPECT_NEAR(axes().x, c.published.x, 1e-5f);
    EXPECT_NEAR(axes().y, c.published.y, 1e-5f);
    pointer->release();
    frames(1);
    EXPECT_TRUE(math::approximately(vec3(offset(), 0), vec3(0)));
    EXPECT_EQ(axes(), vec2(0));
  }
}

TEST_F(JoystickTest, LockedJoystickIgnoresDragsButStillRecentres) {
  build();
  dragTo({50, 50});
  pointer->release();
  frames(1);
  // True means locked, despite the name.
  stick->domove = true;
  dragTo({80, 0});
  EXPECT_EQ(offset(), vec2(0));
  EXPECT_EQ(axes(), vec2(0));
  pointer->release();
  frames(1);

  stick->domove = false;
  dragTo({80, 30});
  stick->domove = true;
  // The pointer is still down here, so abc() itself has to recentre the handle and zero the axes,
  // without waiting for a release.
  stick->abc();
  EXPECT_EQ(offset(), vec2(0));
  EXPECT_EQ(axes(), vec2(0));
}

TEST_F(JoystickTest, OneAxisJoysticksRegisterAndMoveOnlyTheirAxis) {
  struct Case {
    AxisOption axes;
    bool horizontal, vertical;
  };
  for (Case c : {Case{AxisOption::OnlyHorizontal, true, false}, Case{AxisOption::OnlyVertical, false, true},
                 Case{AxisOption::Both, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.axes));
    build(c.axes);
    EXPECT_EQ(VirtualInput::axisExists("Horizontal"), c.horizontal);
    EXPECT_EQ(VirtualInput::axisExists("Vertical"), c.vertical);
    dragTo({30, 70});
    EXPECT_NEAR(offset().x, c.horizontal ? 30 : 0, 1e-3f);
    EXPECT_NEAR(offset().y, c.vertical ? 70 : 0, 1e-3f);
    pointer->release();
    frames(1);
    handle->setActive(false);  // disabling gives the names back
    EXPECT_FALSE(VirtualInput::axisExists("Horizontal"));
    EXPECT_FALSE(VirtualInput::axisExists("Vertical"));
    // Destroyed and given a frame to go, so that the next case builds its handle on an empty
    // canvas.
    engine.destroy(handle);
    frames(1);
  }
}

TEST_F(JoystickTest, DefaultNamesEndInADoubledL) {
  GameObject* o = uiButton("Handle", {0, 0});
  auto* j = o->addComponent<Joystick>();
  EXPECT_EQ(j->horizontalAxisName, "Horizontall");
  EXPECT_EQ(j->verticalAxisName, "Verticall");
  EXPECT_TRUE(VirtualInput::axisExists("Horizontall"));
  EXPECT_TRUE(VirtualInput::axisExists("Verticall"));
}

TEST_F(JoystickTest, JoystickWithoutRangeStaysAtRestAndPublishesZero) {
  build(AxisOption::Both, 0);
  dragTo({60, 60});
  // Dividing by a range of 0 would publish NaN, which equals nothing and would fail the check
  // below.
  EXPECT_EQ(offset(), vec2(0));
  EXPECT_EQ(axes(), vec2(0));
}

TEST_F(JoystickTest, NameHeldByAnotherControlStaysTheirs) {
  // Taken before build(), so the joystick finds the horizontal name in use. It may then neither
  // write to the axis nor remove it when disabled.
  ASSERT_TRUE(VirtualInput::registerAxis("Horizontal"));
  VirtualInput::setAxis("Horizontal", 0.25f);
  build();
  dragTo({100, 0});
  EXPECT_FLOAT_EQ(VirtualInput::axis("Horizontal"), 0.25f);
  handle->setActive(false);
  EXPECT_TRUE(VirtualInput::axisExists("Horizontal"));
}

}  // namespace
