/*
 * Checks doors, a key and a lift. Apart from the lift, which simply runs on the clock, the tests
 * wire a component's fields, run one step so that it can start, and then call its trigger handlers
 * and button action directly with the collider of a named, tagged visitor. Results are read from
 * animator parameters, active flags and the log. Time passes only through steps() and seconds(),
 * which is what makes the delays exact enough to bracket.
 */
#include <gtest/gtest.h>

#include "game/props/GarageDoorController.hpp"
#include "game/props/MainDoor.hpp"
#include "game/props/doorclose.hpp"
#include "game/props/dooropening.hpp"
#include "game/props/elevator.hpp"
#include "game/props/keypick.hpp"
#include "game/props/lockeddoor.hpp"
#include "game/props/morduedoor.hpp"
#include "tests/game/props/props_fixture.hpp"

using namespace game;
using game::testing::PropsFixture;

namespace {

// A door animator, a hand button and a sound object shared by the tests. The hand and the sound
// start inactive, so finding them active later means the component under test switched them on.
struct Doors : PropsFixture {
  orca::Animator* door = animated("Door");
  orca::GameObject* hand = thing("Hand", false);
  orca::GameObject* sound = thing("DoorSound", false);
  // Must stay below hand: members are initialised in the order they are declared, and this one
  // uses it.
  orca::Button* handButton = hand->addComponent<orca::Button>();
};

TEST_F(Doors, HandButtonFollowsThePlayerAndTwoPressesFireCloseTwiceWithOverlappingSounds) {
  auto* d = volume<doorclose>("Volume", {0, 0, 0});
  d->doorToOpen = &door->gameObject();
  d->hand = handButton;
  d->dooropensound = sound;
  steps(1);
  d->onTriggerEnter(visitor("Crab"));
  EXPECT_FALSE(hand->activeSelf());
  d->onTriggerEnter(visitor("Orca", "Player"));
  EXPECT_TRUE(hand->activeSelf());
  d->actionbtndoor();
  EXPECT_TRUE(fired(door, "close"));
  EXPECT_TRUE(sound->activeSelf());
  seconds(2);
  d->actionbtndoor();
  EXPECT_TRUE(fired(door, "close"));
  seconds(2.9);
  EXPECT_TRUE(sound->activeSelf());  // 4.9 s after the first press
  // At 5.1 s the second press is only 3.1 s old, yet the sound is already off. The two sequences
  // share one sound object, and a new press does not extend the running one.
  seconds(0.2);
  EXPECT_FALSE(sound->activeSelf());  // the first press's sound sequence ended at 5 s
  seconds(2);
  EXPECT_FALSE(sound->activeSelf());  // and the second's at 7 s, leaving it off
  d->onTriggerExit(visitor("Orca2", "Player"));
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(Doors, LockedDoorWaitsForTheKeyThenUsesItUpAndOpens) {
  auto* d = volume<lockeddoor>("Volume", {0, 0, 0});
  orca::GameObject* key = thing("Key", false);
  auto* keyButton = make("KeyButton")->addComponent<orca::Button>();
  d->doorToOpen = &door->gameObject();
  d->hand = handButton;
  d->keypanelbtn = keyButton;
  d->dooropensound = sound;
  d->key1 = key;
  d->ObjectiveName = "OpenTheDoor";
  steps(1);
  orca::Collider& player = visitor("Orca", "Player");
  d->onTriggerEnter(player);
  EXPECT_FALSE(hand->activeSelf());  // no key, no hand button
  // The active flag of key1 is what stands for having the key: switching it on is enough for the
  // hand button to appear at the next enter.
  key->setActive(true);
  d->onTriggerEnter(player);
  EXPECT_TRUE(hand->activeSelf());
  // With no level manager here, the task report is the one step that cannot run: it is logged
  // after everything else has happened.
  engine.call(d, "actionbtndoor", [&] { d->actionbtndoor(); });
  EXPECT_TRUE(loggedContains("Missing reference: lockeddoor"));
  EXPECT_TRUE(fired(door, "close"));
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(sound->activeSelf());
  EXPECT_FALSE(keyButton->interactable);
  EXPECT_FALSE(key->activeSelf());
  d->onTriggerEnter(player);
  EXPECT_FALSE(hand->activeSelf());  // the key is gone, so the button does not come back
}

// The visitor's tag must match the mode: Player on foot, or PlayerVehicle while riding. The two
// mixed pairs leave the door at 0.
TEST_F(Doors, GarageOpensForTheWayTheLevelIsPlayed) {
  struct Case {
    const char* tag;
    PlayerState mode;
    int open;
  } cases[] = {{"Player", PlayerState::onFoot, 1},
               {"PlayerVehicle", PlayerState::onRide, 1},
               {"PlayerVehicle", PlayerState::onFoot, 0},
               {"Player", PlayerState::onRide, 0}};
  LevelManager* lm = levelManager(PlayerState::onFoot);
  auto* g = volume<GarageDoorController>("Garage", {0, 0, 0});
  g->GarageDoor = &door->gameObject();
  steps(1);
  for (const Case& c : cases) {
    // The mode changes on the same manager after the door has started, so the door has to read it
    // when a trigger arrives.
    lm->PlayerCurrentState = c.mode;
    orca::Collider& who = visitor(std::string("Visitor ") + c.tag, c.tag);
    g->onTriggerEnter(who);
    g->onTriggerStay(who);
    EXPECT_EQ(door->getInteger("door"), c.open) << c.tag << " mode " << static_cast<int>(c.mode);
    g->onTriggerExit(who);
    EXPECT_EQ(door->getInteger("door"), 0);
  }
  // Four visitors enter but two match, and the stay calls must not add lines of their own.
  EXPECT_EQ(logCount("enter"), 2);
  EXPECT_EQ(logCount("exit"), 2);
}

TEST_F(Doors, MainDoorAnswersAnyColliderAndClosesThreeSecondsAfterEveryExit) {
  orca::GameObject* frame = &door->gameObject();
  auto* m = volume<MainDoor>("Volume", {0, 0, 0});
  // No field names the door: the volume reaches the animator through its parent, so the parent is
  // set before the first step.
  m->transform().setParent(&frame->transform());
  // An unusual value shows that the number written to the animator is taken from this field and is
  // not a fixed 1.
  m->value = 2;
  steps(1);
  orca::Collider& crab = visitor("Crab");
  orca::Collider& gull = visitor("Gull");
  m->onTriggerEnter(crab);
  m->onTriggerEnter(gull);
  EXPECT_EQ(door->getInteger("MainDoor"), 2);
  // The delay counts from this exit: still 2 after 2.9 s, back to 0 by 3.1 s. Who remains inside
  // is not counted.
  m->onTriggerExit(crab);
  seconds(2.9);
  EXPECT_EQ(door->getInteger("MainDoor"), 2);
  seconds(0.2);
  EXPECT_EQ(door->getInteger("MainDoor"), 0);  // even with the gull still inside
}

TEST_F(Doors, StoreRoomDoorHidesTheHandForOthersAndRollsTheBedOutAfterTheSound) {
  orca::Animator* bed = animated("Bed");
  auto* m = volume<morduedoor>("Volume", {0, 0, 0});
  m->doorToOpen = &door->gameObject();
  m->morguebed = &bed->gameObject();
  m->hand = handButton;
  m->dooropensound = sound;
  steps(1);
  m->onTriggerEnter(visitor("Orca", "Player"));
  EXPECT_TRUE(hand->activeSelf());
  // An enter by someone without the Player tag hides the button again, even though the player has
  // not left.
  m->onTriggerEnter(visitor("Crab"));
  EXPECT_FALSE(hand->activeSelf());
  m->actionbtndoor();
  EXPECT_TRUE(fired(door, "close"));
  EXPECT_TRUE(sound->activeSelf());
  EXPECT_FALSE(fired(bed, "close"));
  // Just past the five seconds of the sound; the bed is fired when the sound goes off, not at the
  // press.
  seconds(5.05);
  EXPECT_FALSE(sound->activeSelf());
  EXPECT_TRUE(fired(bed, "close"));
}

TEST_F(Doors, AutomaticDoorAndKeyAnswerOnlyThePlayer) {
  auto* o = volume<dooropening>("Volume", {0, 0, 0});
  o->dummy = &door->gameObject();
  auto* k = volume<keypick>("KeySpot", {5, 0, 0});
  orca::GameObject* pick = thing("PickKey", false);
  k->pickkey1 = pick;
  steps(1);
  // Other visitors come first, so the checks for no effect run before the player could have caused
  // any.
  o->onTriggerEnter(visitor("Crab"));
  k->onTriggerEnter(visitor("Crab2"));
  EXPECT_FALSE(fired(door, "khulja"));
  EXPECT_FALSE(pick->activeSelf());
  o->onTriggerEnter(visitor("Orca", "Player"));
  k->onTriggerEnter(visitor("Orca2", "Player"));
  EXPECT_TRUE(fired(door, "khulja"));
  EXPECT_TRUE(pick->activeSelf());
  EXPECT_EQ(logCount("asdsd"), 2);
}

// From -20.28 at 2 metres a second the lift is at -16.28 after 2 s and reaches -12.28 after 4 s.
// Without the stop it would be at -10.28 when checked at 5 s. The tolerance is 0.1 on the way,
// where a frame more or less shows, and tight at the stop, which must be met exactly.
TEST_F(Doors, LiftRisesAtTwoMetresASecondToItsUpperStopAndStays) {
  orca::GameObject* lift = make("Lift");
  lift->transform().setPosition({-12, -20.28f, 8});
  lift->addComponent<elevator>();
  seconds(2);
  EXPECT_NEAR(lift->transform().position().y, -16.28f, 0.1f);
  seconds(3);
  EXPECT_NEAR(lift->transform().position().y, -12.28f, 1e-4f);
  seconds(1);
  EXPECT_NEAR(lift->transform().position().y, -12.28f, 1e-4f);
  EXPECT_NEAR(lift->transform().position().x, -12.0f, 1e-4f);
}

}  // namespace
