/*
 * Checks the held buttons that move the player up and down, and the probes that switch a button
 * off while rock is near. A pointer press travels through the UI to the button's mover, which
 * shifts the player at each fixed step. The probes act on the same buttons by casting a ray
 * against a layer mask. Steps must therefore run between a change and its check.
 */
#include "engine/physics/physics.hpp"
#include "game/creatures/DownRaycast.hpp"
#include "game/creatures/Upraycast.hpp"
#include "game/creatures/down.hpp"
#include "game/creatures/up.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

using namespace orca;

namespace {

constexpr int kRock = 8;

struct ButtonsTest : game::testing::CreaturesFixture {
  GameObject* player = nullptr;
  GameObject* upButton = nullptr;
  GameObject* downButton = nullptr;
  game::up* upMover = nullptr;
  game::down* downMover = nullptr;

  ButtonsTest() {
    withUi();
    player = make("Player");
    upButton = uiButton("Up", {600, 0});
    downButton = uiButton("Down", {600, -300});
    upMover = upButton->addComponent<game::up>();
    downMover = downButton->addComponent<game::down>();
    // The casts give the list one common element type, which two different derived pointers would
    // not.
    for (game::VerticalButton* b : {static_cast<game::VerticalButton*>(upMover), static_cast<game::VerticalButton*>(downMover)}) {
      b->player = player;
      b->angle = 3.0f;
    }
  }
  // A slab of rock, 1 thick, whose near face lies `gap` above (or, negative, below) the origin.
  GameObject* rock(float gap, int layer = kRock) {
    GameObject* o = make("Rock");
    o->layer = layer;
    // The centre lies half a thickness beyond the near face: a gap of 2 puts it at 2.5, a gap of
    // -1.5 at -2.
    o->transform().setPosition({0, gap + (gap > 0 ? 0.5f : -0.5f), 0});
    o->addComponent<BoxCollider>()->size = {4, 1, 4};
    return o;
  }
  static bool on(GameObject* button) {
    auto* b = button->getComponent<Button>();
    auto* mover = button->getComponent<game::VerticalButton>();
    // Image, button, interactable flag and mover must switch together; a button half off would
    // fail here, whatever the caller expects.
    bool image = button->getComponent<Image>()->enabled();
    EXPECT_EQ(image, b->enabled());
    EXPECT_EQ(image, b->interactable);
    EXPECT_EQ(image, mover->enabled());
    return image;
  }
};

TEST_F(ButtonsTest, HeldButtonMovesThePlayerAlongItsOwnUpAxisAndLogsItsState) {
  // Turning 90 degrees about z carries the up axis from +y to -x.
  player->transform().setEulerAngles({0, 0, 90});  // its up axis points along -x
  steps(1);
  pointer->press(screenCentre(upButton));
  steps(1);
  EXPECT_TRUE(loggedContains("Enter"));
  EXPECT_TRUE(upMover->isPressed());
  // Measured after the press has registered, so ten full steps count: 3 * 0.02 * 10 = 0.6 units.
  vec3 at = player->transform().position();
  steps(10);
  EXPECT_NEAR(player->transform().position().x - at.x, -3.0f * 0.02f * 10, 1e-4f);
  pointer->release();
  steps(1);
  vec3 still = player->transform().position();
  steps(5);
  EXPECT_TRUE(math::approximately(player->transform().position(), still));
  EXPECT_GT(logCount("True"), 0);
  EXPECT_GT(logCount("False"), 0);

  pointer->press(screenCentre(downButton));
  // One step registers the press and ten move the player.
  steps(11);
  EXPECT_NEAR(player->transform().position().x - still.x, 3.0f * 0.02f * 10, 1e-4f);
}

TEST_F(ButtonsTest, ProbeSwitchesItsButtonOffWhileRockIsWithinReach) {
  auto* probe = make("Probe")->addComponent<game::DownRaycast>();
  probe->downbutton = downButton;
  probe->layerMask = 1 << kRock;
  GameObject* floor = rock(-1.5f);
  struct Case {
    int distance;
    int mask;
    bool buttonOn;
  };
  // The rock's face is 1.5 below the probe: a reach of 1 misses it and 2 meets it. The last two
  // cases use a mask without the rock's layer and a negative reach, and must also bring the button
  // back on.
  for (Case c : {Case{0, 1 << kRock, true}, Case{1, 1 << kRock, true}, Case{2, 1 << kRock, false},
                 Case{2, 1 << (kRock + 1), true}, Case{-3, 1 << kRock, true}}) {
    SCOPED_TRACE(c.distance);
    probe->distance = c.distance;
    probe->layerMask = c.mask;
    steps(1);
    EXPECT_EQ(on(downButton), c.buttonOn);
  }
  probe->distance = 2;
  probe->layerMask = 1 << kRock;
  steps(1);
  EXPECT_FALSE(on(downButton));
  EXPECT_TRUE(loggedContains("Hit"));
  engine.destroy(floor);
  steps(2);
  EXPECT_TRUE(on(downButton));
}

TEST_F(ButtonsTest, PressingTheUpButtonUnderRockDoesNothingAndItComesBackUnpressed) {
  auto* probe = make("Probe")->addComponent<game::Upraycast>();
  probe->upbutton = upButton;
  probe->layerMask = 1 << kRock;
  probe->distance = 5;
  GameObject* ceiling = rock(2.0f);
  steps(1);
  ASSERT_FALSE(on(upButton));
  // The rock is 2 above with a reach of 5, so the button is already off when the pointer goes
  // down.
  pointer->press(screenCentre(upButton));
  steps(10);
  EXPECT_FALSE(upMover->isPressed());
  EXPECT_TRUE(math::approximately(player->transform().position(), vec3(0)));

  // Pressed while on, then the rock arrives and leaves again while the finger stays down.
  pointer->release();
  engine.destroy(ceiling);
  steps(2);
  ASSERT_TRUE(on(upButton));
  pointer->press(screenCentre(upButton));
  steps(1);
  ASSERT_TRUE(upMover->isPressed());
  rock(2.0f);
  steps(2);
  ASSERT_FALSE(on(upButton));
  engine.forEachObject([&](GameObject& o) {
    if (o.name == "Rock") engine.destroy(&o);
  });
  steps(2);
  ASSERT_TRUE(on(upButton));
  // The press is forgotten when the button goes off. Otherwise the player would start moving again
  // with no new press.
  EXPECT_FALSE(upMover->isPressed());
  EXPECT_TRUE(noMissingReference());
}

TEST_F(ButtonsTest, UpProbeShowsAndHidesItsFishOnRequest) {
  auto* probe = make("Probe")->addComponent<game::Upraycast>();
  probe->upbutton = upButton;
  GameObject* fish = make("Fish");
  probe->fish = fish;
  // The fish switches at the call itself, with no step between.
  probe->disablefish();
  EXPECT_FALSE(fish->activeSelf());
  probe->Enablefish();
  EXPECT_TRUE(fish->activeSelf());
}

}  // namespace
