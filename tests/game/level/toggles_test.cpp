/*
 * Drives small level components, from pedals and pickers to tips and a dialogue skip, inside a
 * scene that is stepped by hand. Each test builds its objects, wires them into the component's
 * public fields, then calls a method, presses a button or taps a key and reads the resulting state
 * back. Simulated time moves only with frames() and seconds(), so delayed effects are checked just
 * before and just after they fall due. Fields must be wired before the frames or calls that use
 * them.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "game/level/ShowTip.hpp"
#include "game/level/buttonCounter.hpp"
#include "game/level/controloff.hpp"
#include "game/level/controlsoff.hpp"
#include "game/level/mobc.hpp"
#include "game/level/skipbutton.hpp"
#include "game/level/switchcontrols.hpp"
#include "tests/game/level/level_scene.hpp"

using namespace game;
using game::testing::LevelScene;

namespace {

struct Toggles : LevelScene {
  // VirtualInput is cleared through a static call, so its state does not belong to one scene.
  // Clearing it here keeps input left by one test from reaching the next.
  ~Toggles() override { orca::VirtualInput::clear(); }
  orca::GameObject* thing(const std::string& name, bool active = true) {
    orca::GameObject* o = make(name);
    o->setActive(active);
    return o;
  }
};

TEST_F(Toggles, BrakeButtonPressedTwiceWithinASecondKeepsTheFirstReset) {
  auto* rb = make("Car")->addComponent<orca::Rigidbody>();
  orca::GameObject* pedals = thing("Pedals");
  auto* brake = make("Brake")->addComponent<controlsoff>();
  brake->rb2 = rb;
  brake->vcontrols = pedals;
  frames(1);
  brake->btncontrols();
  EXPECT_FLOAT_EQ(rb->drag, 20.0f);
  EXPECT_FALSE(pedals->activeSelf());
  // The presses fall at 0 and 0.5 s, so their resets fall due at 1.0 and 1.5 s. The checks at 0.95
  // and 1.05 s bracket the first one.
  seconds(0.5);
  brake->btncontrols();
  EXPECT_FLOAT_EQ(rb->drag, 20.0f);
  seconds(0.45);
  EXPECT_FLOAT_EQ(rb->drag, 20.0f);
  seconds(0.1);  // one second after the first press
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);
  EXPECT_TRUE(pedals->activeSelf());
  // A drag of 3 marks the gap between the resets: it can only return to 0 by 1.55 s if the second
  // press kept a reset of its own.
  rb->drag = 3;
  seconds(0.5);  // the second press's reset
  EXPECT_FLOAT_EQ(rb->drag, 0.0f);
}

TEST_F(Toggles, ButtonGoesAwayOnTheSecondClickAndCannotBeClickedAThirdTime) {
  orca::GameObject* o = thing("Hint");
  auto* button = o->addComponent<orca::Button>();
  auto* counter = make("Counter")->addComponent<buttonCounter>();
  counter->button = o;
  button->onClick.addListener([counter] { counter->ButtonClick(); });
  frames(1);
  button->press();
  frames(1);
  EXPECT_TRUE(o->activeSelf());
  button->press();
  frames(1);
  EXPECT_FALSE(o->activeSelf());
  button->press();  // hidden: nothing happens
  // A count of 2 shows that the third press never reached the listener.
  EXPECT_EQ(counter->counter, 2);
}

TEST_F(Toggles, TipStartsShownAndTheHKeyFlipsIt) {
  orca::ScriptedInput& keys = orca::InputSystem::ensure(engine).scripted();
  auto* tip = make("Tip")->addComponent<ShowTip>();
  frames(1);
  EXPECT_TRUE(tip->show);
  for (bool expected : {false, true}) {
    keys.tap(orca::KeyCode::H);
    frames(3);
    EXPECT_EQ(tip->show, expected);
  }
}

TEST_F(Toggles, ControlsPickerPausesAndEachChoiceSetsTheCarsSteering) {
  orca::GameObject* btn = thing("ControlsButton");
  orca::GameObject* popup = thing("ControlsPopup", false);
  orca::GameObject* car = make("Car");
  car->addComponent<orca::Rigidbody>();
  auto* drive = car->addComponent<orca::CarController>();
  auto* picker = make("Picker")->addComponent<switchcontrols>();
  picker->btn = btn;
  picker->controlpopup = popup;
  picker->car = car;
  frames(1);
  struct Case {
    void (switchcontrols::*choose)();
    bool tilt, wheel;
    orca::CarSteering steering;
  } cases[] = {{&switchcontrols::ChangeControl2, true, false, orca::CarSteering::Tilt},
               {&switchcontrols::ChangeControl3, false, true, orca::CarSteering::Wheel},
               {&switchcontrols::ChangeControl1, false, false, orca::CarSteering::Buttons}};
  // The order matters: Wheel must clear the tilt flag left by the round before, and Buttons must
  // clear the wheel flag.
  for (const Case& c : cases) {
    picker->controls();
    EXPECT_FALSE(btn->activeSelf());
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FLOAT_EQ(engine.time.timeScale, 0.0f);
    (picker->*c.choose)();
    EXPECT_EQ(drive->useTilt, c.tilt);
    EXPECT_EQ(drive->useWheel, c.wheel);
    EXPECT_EQ(drive->steering(), c.steering);
    EXPECT_TRUE(btn->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FLOAT_EQ(engine.time.timeScale, 1.0f);
  }
}

TEST_F(Toggles, ControlsComeBackATenthOfASecondAfterTheStart) {
  orca::GameObject* joystick = thing("Joystick");
  make("Mob")->addComponent<mobc>()->mobcontrols = joystick;
  frames(1);
  EXPECT_FALSE(joystick->activeSelf());
  seconds(0.05);
  EXPECT_FALSE(joystick->activeSelf());
  seconds(0.07);
  EXPECT_TRUE(joystick->activeSelf());
  // Switching it off by hand after the first activation shows that the component does not act just
  // once.
  joystick->setActive(false);
  seconds(0.12);
  EXPECT_TRUE(joystick->activeSelf());  // forced back on
}

TEST_F(Toggles, ControlOffKeepsThePlayersControlsHiddenAndSkipPutsTheDialogueAway) {
  playLevel(1);
  frames(1);
  EXPECT_TRUE(canvasOn("PlayerControls"));
  make("NoControls")->addComponent<controloff>();
  frames(1);
  EXPECT_FALSE(canvasOn("PlayerControls"));
  EXPECT_FALSE(active("HUD/PauseButton"));
  hud->onshowcontrol();
  frames(1);
  EXPECT_FALSE(canvasOn("PlayerControls"));  // hidden again the next frame
  orca::GameObject* dialogue = thing("Dialogue");
  auto* skip = make("Skip")->addComponent<skipbutton>();
  skip->dialogskip = dialogue;
  // No frame has run since the component was added, so btnskip must hide the dialogue within the
  // call itself.
  skip->btnskip();
  EXPECT_FALSE(dialogue->activeSelf());
}

}  // namespace
