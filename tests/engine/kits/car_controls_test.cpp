/*
 * Calls the pointer handlers of the on-screen car controls directly and checks what they publish
 * through VirtualInput, then checks which steering widget is active for a car's steering choice.
 * VirtualInput is static state that outlives a test, so the fixture clears it both before and
 * after. Widgets hang under one canvas, and a frame runs before they are used.
 */
#include <gtest/gtest.h>

#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/CarButton.hpp"
#include "engine/kits/car/CarControls.hpp"
#include "engine/kits/car/SteeringWheel.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct CarControlsTest : ::testing::Test, orca::testing::EngineFixture {
  CarControlsTest() { VirtualInput::clear(); }
  ~CarControlsTest() override { VirtualInput::clear(); }
  GameObject* widget(const std::string& name) {
    GameObject* o = make(name, &canvas->transform());
    o->addComponent<RectTransform>()->sizeDelta = {300, 300};
    return o;
  }
  // Reuses the one event member, so each call overwrites the position set by the call before.
  PointerEvent& at(vec2 p) {
    event.position = p;
    return event;
  }
  PointerEvent event;
  // The initialiser calls make(), which works because base classes are constructed before members.
  GameObject* canvas = [this] {
    GameObject* c = make("Canvas");
    c->addComponent<RectTransform>();
    c->addComponent<Canvas>();
    return c;
  }();
};

TEST_F(CarControlsTest, ADrivingButtonHoldsItsKeyWhilePressedAndLetsGoWhenPutAway) {
  auto* gas = widget("Gas")->addComponent<CarButton>();
  gas->key = KeyCode::W;
  frames(1);
  PointerEvent e;
  gas->onPointerDown(e);
  EXPECT_TRUE(VirtualInput::key(KeyCode::W));
  gas->onPointerUp(e);
  EXPECT_FALSE(VirtualInput::key(KeyCode::W));
  // Pressed again so that the key is down at the moment the object is deactivated.
  gas->onPointerDown(e);
  gas->gameObject().setActive(false);  // hidden mid-press: the key does not stick
  EXPECT_FALSE(VirtualInput::key(KeyCode::W));
}

TEST_F(CarControlsTest, TheWheelTurnsWithTheDragPublishesItsTurnAndSpringsBack) {
  auto* wheel = widget("Wheel")->addComponent<SteeringWheel>();
  frames(1);
  vec2 c = RectTransform::of(wheel->gameObject())->screenRect().center();
  wheel->onPointerDown(at(c + vec2(0, 100)));  // the top of the wheel
  wheel->onDrag(at(c + vec2(100, 0)));         // dragged round to the right: a quarter turn clockwise
  EXPECT_NEAR(wheel->angle, 90.0f, 1e-3f);
  // 90 degrees gives 0.5, so full lock, where the axis reaches 1, lies at 180 degrees.
  EXPECT_NEAR(VirtualInput::axis(CarController::kWheelAxis), 0.5f, 1e-4f);
  wheel->onDrag(at(c + vec2(0, -100)));
  wheel->onDrag(at(c + vec2(-100, 0)));
  // Three more quarter turns end where the press began, so the drag has to be summed step by step:
  // the pointer's direction alone would read as no turn.
  wheel->onDrag(at(c + vec2(0, 100)));  // past full lock: held there
  EXPECT_NEAR(VirtualInput::axis(CarController::kWheelAxis), 1.0f, 1e-4f);
  wheel->onPointerUp(at(c));
  frames(30);  // half a second back at 360 degrees a second
  EXPECT_NEAR(wheel->angle, 0.0f, 1e-3f);
  EXPECT_NEAR(VirtualInput::axis(CarController::kWheelAxis), 0.0f, 1e-4f);
}

TEST_F(CarControlsTest, TheCanvasShowsTheButtonsOrTheWheelAsTheCarSteers) {
  GameObject* carObject = make("Car");
  auto* car = carObject->addComponent<CarController>();
  car->driven = true;
  GameObject* buttons = widget("Steer");
  GameObject* wheel = widget("Wheel");
  auto* controls = canvas->addComponent<CarControls>();
  controls->steerButtons = buttons;
  controls->steeringWheel = wheel;
  struct Case {
    int choice;
    bool buttons, wheel;
  } cases[] = {{1, true, false}, {2, false, false}, {3, false, true}};
  for (const Case& c : cases) {
    car->SetSteering(c.choice);
    frames(1);
    EXPECT_EQ(buttons->activeSelf(), c.buttons) << c.choice;
    EXPECT_EQ(wheel->activeSelf(), c.wheel) << c.choice;
  }
  // The choice is still 3, which showed the wheel, so the buttons can only come back because no
  // car is driven.
  car->driven = false;  // no driven car (a boat level): the buttons
  frames(1);
  EXPECT_TRUE(buttons->activeSelf());
}

}  // namespace
