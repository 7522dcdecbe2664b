// The path mover, vehicle enter/exit on a plain physics body, and the scripted-event steps.
#include <gtest/gtest.h>

#include "engine/kits/car/vehicle_enter_exit.hpp"
#include "engine/kits/events/EventActivator.hpp"
#include "engine/kits/events/EventDialogue.hpp"
#include "engine/kits/events/EventFreeze.hpp"
#include "engine/kits/events/EventVariable.hpp"
#include "engine/kits/events/EventWait.hpp"
#include "engine/kits/path/PathMover.hpp"
#include "engine/kits/register_kits.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;

namespace {

struct MissionKits : ::testing::Test, orca::testing::PhysicsFixture {
  MissionKits() {
    static bool registered = (registerKits(), true);
    (void)registered;
  }
  // The listener and handlers are static and the tests install lambdas that capture their own
  // locals by reference. Left in place, they would refer to destroyed objects in the next test.
  // Kept event values are static too and would carry over.
  ~MissionKits() override {
    VehicleEnterExit::setListener(nullptr);
    EventFreeze::setHandler(nullptr);
    EventVariable::setHandler(nullptr);
    EventVariable::clearKept();
  }
  GameObject* point(const std::string& name, vec3 at) {
    GameObject* p = make(name);
    p->transform().setPosition(at);
    return p;
  }
};

TEST_F(MissionKits, APathMoverMovesOnlyWhileEnabledAndStopsOrLoopsAtTheEnd) {
  for (bool loop : {false, true}) {
    GameObject* rival = make("Rival");
    auto* mover = rival->addComponent<PathMover>();
    mover->points = {point("A", {0, 0, 2}), point("B", {2, 0, 2})};
    mover->speed = 2;
    mover->loop = loop;
    // Disabled before the first frame, so the 30 frames that follow must leave it at the origin.
    mover->setEnabled(false);
    frames(30, 0.02f);
    EXPECT_EQ(rival->transform().position(), vec3(0)) << "held while disabled";
    mover->setEnabled(true);
    frames(50, 0.02f);  // 2 units to A at 2 units a second
    EXPECT_NEAR(rival->transform().position().z, 2.0f, 1e-3f);
    EXPECT_GT(glm::dot(rival->transform().forward(), vec3(0, 0, 1)), 0.5f) << "faces its way";
    // 60 steps of 0.02 s at speed 2 allow 2.4 units, while B is 2 units from A. The mover
    // therefore reaches B with time to spare and either stops there or already has point 0 as its
    // target again.
    frames(60, 0.02f);
    if (!loop) {
      EXPECT_TRUE(mover->finished());
      EXPECT_LT(glm::distance(rival->transform().position(), vec3(2, 0, 2)), 1e-4f);
    } else {
      EXPECT_FALSE(mover->finished());
      EXPECT_EQ(mover->target, 0) << "back to the first point";
    }
    // The next pass builds its own Rival, so this one is removed first.
    engine.destroy(rival);
    frames(1, 0.02f);
  }
}

TEST_F(MissionKits, EnterAndExitOnAPlainBodyReportTheirTasks) {
  std::vector<std::pair<RideState, std::string>> heard;
  // The listener is shared by all vehicles and is told the new state together with the task name
  // set for that direction.
  VehicleEnterExit::setListener([&](const VehicleEnterExit::Change& c) { heard.push_back({c.state, c.taskName}); });
  BoxCollider* sled = box("Sled", {0, 0, 0}, {2, 1, 3}, true);
  body(sled, true, false);
  auto* ride = sled->gameObject().addComponent<VehicleEnterExit>();
  ride->sitInTaskName = "Board";
  ride->getOutTaskName = "Leave";
  GameObject* seat = make("Seat", &sled->transform());
  seat->transform().setLocalPosition({0, 1, 0});
  ride->seat = seat;
  GameObject* out = point("Out", {5, 0, 0});
  ride->exitPoint = out;
  GameObject* rider = make("Rider");
  rider->tag = "Player";
  steps(1);
  // The same message toggles the ride: sent while it is empty it boards the rider, sent again it
  // lets the rider out. The rider has only its Player tag to be found by, as nothing here links it
  // to the vehicle.
  sled->gameObject().sendMessage("Act", std::string());
  EXPECT_EQ(ride->rider(), rider);
  // The vehicle carries this tag only while ridden; getting out gives it back Untagged.
  EXPECT_EQ(sled->gameObject().tag, "PlayerVehicle");
  EXPECT_FALSE(rider->activeSelf()) << "seated and hidden";
  // The seat is 1 above a sled at the origin, so its world position is (0, 1, 0).
  EXPECT_EQ(rider->transform().position(), vec3(0, 1, 0));
  sled->gameObject().sendMessage("Act", std::string());
  EXPECT_EQ(ride->rider(), nullptr);
  EXPECT_TRUE(rider->activeSelf());
  EXPECT_EQ(rider->transform().position(), vec3(5, 0, 0));
  EXPECT_EQ(sled->gameObject().tag, "Untagged");
  // An assertion that stops the test, because the next lines index both entries.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(RideState::onRide, std::string("Board")));
  EXPECT_EQ(heard[1], std::make_pair(RideState::onFoot, std::string("Leave")));
}

TEST_F(MissionKits, AHarnessFollowsItsRiderAndATouchBoards) {
  BoxCollider* sled = box("Sled", {0, 0, 0}, {2, 1, 3}, true);
  body(sled, true, false);
  auto* ride = sled->gameObject().addComponent<VehicleEnterExit>();
  ride->followRider = true;
  ride->boardOnTouch = true;
  // Boarding replaces the rider's own tag with this one, and GetOut restores the old one.
  ride->riderTagWhileRiding = "Untagged";
  auto* rider = collider<SphereCollider>("Orca", {0, 0, -5});
  rider->gameObject().tag = "Player";
  body(rider, false, false);
  // The rider is still 5 units away, so these steps show that being near is not enough to board.
  steps(2);
  EXPECT_EQ(ride->rider(), nullptr);
  rider->transform().setPosition({0, 0, 0});
  steps(2);
  ASSERT_EQ(ride->rider(), &rider->gameObject());
  EXPECT_EQ(rider->gameObject().tag, "Untagged");
  // No step runs between this move and the check, so the harness has to follow through the
  // transform hierarchy and not through a later update. GetOut must then detach it again, as the
  // parent check shows.
  rider->transform().setPosition({10, 0, 0});
  EXPECT_EQ(sled->transform().position(), vec3(10, 0, 0)) << "it goes where the rider goes";
  ride->GetOut();
  EXPECT_EQ(rider->gameObject().tag, "Player");
  EXPECT_EQ(sled->transform().parent(), nullptr);
}

// The steps are children of one chain object and run in child order: wait, freeze, variable,
// dialogue. Each passes control on when it is done, so starting the first one is enough to reach
// the last.
TEST_F(MissionKits, EventStepsRunInOrderThroughTheirHandlers) {
  std::vector<std::string> seen;
  EventFreeze::setHandler([&](bool all, bool player) { seen.push_back(std::string("freeze ") + (all ? "all" : "") + (player ? "player" : "")); });
  GameObject* chain = make("Chain");
  GameObject* first = make("Wait", &chain->transform());
  first->addComponent<EventWait>()->seconds = 0.5f;
  GameObject* freeze = make("Freeze", &chain->transform());
  freeze->addComponent<EventFreeze>()->freezePlayer = true;
  GameObject* variable = make("Var", &chain->transform());
  auto* set = variable->addComponent<EventVariable>();
  set->eventId = 3;
  set->value = 7;
  GameObject* box = make("Box");
  GameObject* page = make("Page", &chain->transform());
  auto* talk = page->addComponent<EventDialogue>();
  talk->pages = {"one", "two"};
  talk->dialogueBox = box;
  talk->textObject = make("Text");
  auto* start = make("Start")->addComponent<EventActivator>();
  start->firstEvent = first;
  start->Activate();
  start->Activate();  // once only
  // 20 frames make 0.4 s, short of the 0.5 s wait, so nothing has been heard yet. Ten more make
  // 0.6 s, and the instant steps behind the wait run through to the dialogue, which holds the
  // chain until it is confirmed.
  frames(20, 0.02f);
  EXPECT_TRUE(seen.empty());
  frames(10, 0.02f);
  EXPECT_EQ(seen, std::vector<std::string>{"freeze player"});
  EXPECT_EQ(EventVariable::kept(3), 7);
  EXPECT_TRUE(talk->running());
  EXPECT_TRUE(box->activeSelf());
  // Each confirm advances the page: 0 to 1 shows the second text, and 1 to 2 runs past the last
  // page and closes the box. The page then stays at 2.
  talk->DialogueFinish();
  EXPECT_EQ(talk->page(), 1);
  talk->DialogueFinish();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(talk->running());
  talk->DialogueFinish();  // a late confirm does nothing
  EXPECT_EQ(talk->page(), 2);
}

// A freeze nothing released ends with the step that set it (its scene ends); one that a later
// step released is not released a second time.
TEST_F(MissionKits, AFreezeLeftHeldIsReleasedWhenItsStepIsRemoved) {
  for (bool releasedByChain : {false, true}) {
    std::vector<std::string> seen;
    // Writes one entry per handler call. A release has both flags false and so appears as a bare
    // semicolon.
    EventFreeze::setHandler([&](bool all, bool player) { seen.push_back(std::string(all ? "all" : "") + (player ? "player" : "") + ";"); });
    GameObject* chain = make("Chain");
    GameObject* hold = make("Hold", &chain->transform());
    hold->addComponent<EventFreeze>()->freezeAll = true;
    if (releasedByChain) make("Release", &chain->transform())->addComponent<EventFreeze>();
    // Begin runs the step and whatever follows it at once, without a frame. With a release step
    // behind it both entries are already there; without one only the freeze is.
    hold->getComponent<EventFreeze>()->Begin();
    EXPECT_EQ(seen.size(), releasedByChain ? 2u : 1u) << "released by the chain: " << releasedByChain;
    engine.destroy(chain);
    frames(1, 0.02f);
    // Both passes end with the same two entries: removal adds the missing release in the first
    // pass and must add nothing in the second.
    EXPECT_EQ(seen, (std::vector<std::string>{"all;", ";"})) << "released by the chain: " << releasedByChain;
  }
}

}  // namespace
