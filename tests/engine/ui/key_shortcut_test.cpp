/*
 * Checks that a key bound to a button acts on it as a pointer would, with a down, an up and a
 * click. The fixture builds the button with its shortcut and a recorder, the tests script the key,
 * and the counts are compared after a few frames.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;

namespace {

// Counts what a held control hears, as the orca's rise and dive buttons do.
struct HoldRecorder : Component, PointerDownHandler, PointerUpHandler {
  int downs = 0, ups = 0;
  void onPointerDown(PointerEvent&) override { ++downs; }
  void onPointerUp(PointerEvent&) override { ++ups; }
};

// Members are initialised in the order they are declared, and later ones use earlier ones: pause
// needs hud, while hold and shortcut need pause. Keep that order when adding to it.
struct KeyShortcuts : orca::testing::UiFixture {
  ScriptedInput& keys = InputSystem::ensure(engine).scripted();
  GameObject* hud = canvas("HUD");
  int clicks = 0;
  Button* pause = button(hud, "Pause", {0, 0}, {100, 100}, &clicks);
  HoldRecorder* hold = pause->gameObject().addComponent<HoldRecorder>();
  KeyShortcut* shortcut = pause->gameObject().addComponent<KeyShortcut>();
  KeyShortcuts() { shortcut->key = KeyCode::P; }
};

}  // namespace

TEST_F(KeyShortcuts, AKeyPressesReleasesAndClicksOnlyWhileAPointerCouldReachTheControl) {
  struct Case {
    const char* name;
    bool canvasOn, groupInteractable;
    int clicks;
  };
  const Case cases[] = {
      {"reachable", true, true, 1},
      {"canvas hidden", false, true, 0},
      {"group not interactable", true, false, 0},
  };
  // Sits on the canvas object, above the button, so its flag reaches the button from a parent.
  auto* group = hud->addComponent<CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0, hold->downs = 0, hold->ups = 0;
    // Both switches are set in every pass, so no case inherits the state of the one before.
    hud->getComponent<Canvas>()->setEnabled(c.canvasOn);
    group->interactable = c.groupInteractable;
    keys.tap(KeyCode::P);
    frames(3);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(hold->downs, c.clicks);
    EXPECT_EQ(hold->ups, c.clicks);
  }
}

TEST_F(KeyShortcuts, AHeldKeyHoldsTheControlAndLetsGoWithoutAClickWhenSwitchedOff) {
  keys.keyDown(KeyCode::P);
  frames(5);
  // Five frames of a held key give a single down, not one per frame.
  EXPECT_EQ(hold->downs, 1);
  EXPECT_EQ(hold->ups, 0);
  // The key is still held here, so the up comes from switching the shortcut off. The control is
  // not left pressed, and no click follows.
  shortcut->setEnabled(false);
  frames(1);
  EXPECT_EQ(hold->ups, 1);
  EXPECT_EQ(clicks, 0);
}
