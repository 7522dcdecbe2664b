/*
 * Checks the controls that on-screen widgets provide: named axes, buttons and keys that game code
 * registers and writes, and that are read back through the ordinary input queries. Writes go to a
 * shared registry and are visible at once, while a frame step is what ends a press or release
 * edge. Virtual values are combined with those of the real devices, and misuse is logged without
 * changing anything.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/virtual_input.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// An on-screen stick the way game code writes one: its axis lives while it is enabled.
struct PadStick : Component {
  // Differs from the built-in "Horizontal", so no key or stick feeds this axis and a read shows
  // the widget's value alone.
  std::string axisName = "Horizontall";
  // Runs as soon as the component is added to an active object, so the axis exists before the
  // first frame.
  void onEnable() override { VirtualInput::registerAxis(axisName); }
  void onDisable() override { VirtualInput::removeAxis(axisName); }
  void drag(float v) { VirtualInput::setAxis(axisName, v); }
};

struct VirtualInputTest : ::testing::Test, orca::testing::EngineFixture {
  ScriptedInput& script = InputSystem::ensure(engine).scripted();
  void frame() { engine.step(1.0f / 60); }
};

}  // namespace

TEST_F(VirtualInputTest, AnAxisIsRegisteredWrittenReadByNameAndRemovedOnDisable) {
  GameObject* o = make("stick");
  auto* stick = o->addComponent<PadStick>();
  EXPECT_TRUE(VirtualInput::axisExists("Horizontall"));
  EXPECT_EQ(Input::getAxis("Horizontall"), 0.0f);
  stick->drag(0.75f);
  EXPECT_EQ(Input::getAxis("Horizontall"), 0.75f);
  EXPECT_EQ(Input::getAxisRaw("Horizontall"), 0.75f);

  // Deactivating the object calls onDisable, which removes the axis. Reading it afterwards gives 0
  // and a message, as for any unknown name.
  o->setActive(false);
  EXPECT_FALSE(VirtualInput::axisExists("Horizontall"));
  EXPECT_EQ(Input::getAxis("Horizontall"), 0.0f);
  EXPECT_TRUE(loggedContains("no axis named \"Horizontall\""));

  o->setActive(true);  // registered again, from zero
  EXPECT_EQ(Input::getAxis("Horizontall"), 0.0f);
}

TEST_F(VirtualInputTest, ReadersGetTheVirtualValueAddedToTheDeviceValue) {
  auto* stick = make("stick")->addComponent<PadStick>();
  stick->axisName = "Horizontal";
  // Called by hand so that the new name is registered too. The component was enabled under its
  // first name, and changing the field does not rename that axis.
  stick->onEnable();
  stick->drag(0.5f);
  script.keyDown(KeyCode::D);
  for (int i = 0; i < 10; ++i) frame();  // keys ramp to 0.5
  EXPECT_NEAR(Input::getAxis("Horizontal"), 1.0f, 1e-5);
  // The raw key counts as a full 1, and adding 0.5 gives 1.5: the sum is not clamped, so game code
  // must expect values beyond 1.
  EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 1.5f, 1e-5);
}

TEST_F(VirtualInputTest, MisuseLogsOnceAndChangesNothing) {
  EXPECT_TRUE(VirtualInput::registerAxis("Steer"));
  VirtualInput::setAxis("Steer", 0.3f);
  // A second registration fails and leaves the first one and its value of 0.3 in place.
  EXPECT_FALSE(VirtualInput::registerAxis("Steer"));
  EXPECT_EQ(VirtualInput::axis("Steer"), 0.3f);
  VirtualInput::setAxis("Stear", 1.0f);
  // The repeated write adds no second message, but removing the same missing name does, since
  // messages are kept apart by call as well as by name.
  VirtualInput::setAxis("Stear", 1.0f);
  VirtualInput::removeAxis("Stear");
  VirtualInput::pressButton("Nothing");
  EXPECT_EQ(logged(), (std::vector<std::string>{
                          "VirtualInput.registerAxis: an axis named \"Steer\" is already registered",
                          "VirtualInput.setAxis: no axis named \"Stear\" is registered",
                          "VirtualInput.removeAxis: no axis named \"Stear\" is registered",
                          "VirtualInput.pressButton: no button named \"Nothing\" is registered",
                      }));
}

TEST_F(VirtualInputTest, AButtonPressIsAnEdgeForTheFrameItHappensIn) {
  VirtualInput::registerButton("Fire1");
  frame();
  VirtualInput::pressButton("Fire1");
  EXPECT_TRUE(Input::getButtonDown("Fire1"));
  EXPECT_TRUE(Input::getButton("Fire1"));
  // The step ends the down edge but not the hold, which lasts until the button is released.
  frame();
  EXPECT_FALSE(Input::getButtonDown("Fire1"));
  EXPECT_TRUE(Input::getButton("Fire1"));
  VirtualInput::releaseButton("Fire1");
  EXPECT_TRUE(Input::getButtonUp("Fire1"));
  EXPECT_FALSE(Input::getButton("Fire1"));
  frame();
  EXPECT_FALSE(Input::getButtonUp("Fire1"));
}

TEST_F(VirtualInputTest, AButtonOnlyOnScreenReadsWithoutComplaint) {
  VirtualInput::registerButton("Boost");
  VirtualInput::pressButton("Boost");
  EXPECT_TRUE(Input::getButton("Boost"));
  VirtualInput::removeButton("Boost");
  // Reading a removed button logs once. While it was registered, "Boost" could be read without a
  // message although no device has a button of that name.
  EXPECT_FALSE(Input::getButton("Boost"));
  EXPECT_EQ(logged().size(), 1u);  // the read after removal
}

TEST_F(VirtualInputTest, OnScreenKeysReadLikeKeyboardKeys) {
  frame();
  VirtualInput::pressKey(KeyCode::H);
  EXPECT_TRUE(Input::getKeyDown("h"));
  EXPECT_TRUE(Input::getKey(KeyCode::H));
  frame();
  EXPECT_FALSE(Input::getKeyDown(KeyCode::H));
  EXPECT_TRUE(Input::getKey(KeyCode::H));
  VirtualInput::releaseKey(KeyCode::H);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::H));
}

TEST(VirtualInputRegistry, ANewInputSystemStartsWithNoControls) {
  // Registered before there is any engine: the registry is static and outlives engines. Creating
  // the input system clears it, so controls from an earlier run do not leak into the next.
  VirtualInput::registerAxis("Leftover");
  orca::testing::EngineFixture f;
  InputSystem::ensure(f.engine);
  EXPECT_FALSE(VirtualInput::axisExists("Leftover"));
}
