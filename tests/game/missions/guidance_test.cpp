// The guidance and event helpers: the arrow, the orbiting camera, the group centre, the
// event mover, the look-to-activate prompt, the teleporter and the wanderer's rules.
#include <gtest/gtest.h>

#include "engine/kits/combat/status.hpp"
#include "engine/kits/events/EventActivator.hpp"
#include "engine/kits/events/EventWait.hpp"
#include "engine/scene/scene_files.hpp"
#include "game/combat/GlobalConditionC.hpp"
#include "game/missions/ArrowPointer.hpp"
#include "game/missions/EventCamera.hpp"
#include "game/missions/MovingLookingEvent.hpp"
#include "game/missions/NavigateToTarget.hpp"
#include "game/missions/PlayerActivateEvent.hpp"
#include "game/missions/TeleporterC.hpp"
#include "game/missions/meanPos.hpp"
#include "tests/game/missions/mission_scene.hpp"

namespace game::testing {
namespace {

constexpr float kDt = 0.01f;
using Guidance = MissionScene;

float yawOf(orca::Transform& t) { return t.eulerAngles().y; }

TEST_F(Guidance, TheArrowFacesTheLiveCheckpointAndStaysWhenThereIsNone) {
  startChain(2, [](CheckPointSystem& p, int) { p.AutoAction = true; });
  orca::GameObject* arrow = make("Arrow");
  arrow->addComponent<ArrowPointer>();
  // Seen from the origin this lies along +x, which is a yaw of 90 degrees, as yaw 0 faces +z.
  object("Chain/CP0").transform().setPosition({10, 0, 0});
  frames(1, kDt);
  EXPECT_NEAR(yawOf(arrow->transform()), 90.0f, 0.01f);
  // The arrow finds its checkpoint by tag, so removing the tag from both leaves it without a
  // target. The 10 degrees set below must then survive the frame.
  object("Chain/CP0").tag = "Untagged";  // no live checkpoint
  object("Chain/CP1").tag = "Untagged";
  arrow->transform().setEulerAngles({0, 10, 0});
  frames(1, kDt);
  EXPECT_NEAR(yawOf(arrow->transform()), 10.0f, 0.01f);
}

TEST_F(Guidance, TheEventCameraTurnsPerFrameByTheTimeScaleAndKeepsLooking) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::GameObject* target = make("Target");
  orca::GameObject* cam = make("Cam");
  cam->transform().setPosition({0, 0, -10});
  auto* orbit = cam->addComponent<EventCamera>();
  orbit->Target = target;
  orbit->RotateSpeed = 1;
  // Angle around the vertical axis, measured from +z. The camera starts at 180 degrees, where
  // atan2 jumps to -180, so the first reading is taken one frame later. From -179 to -169 is a
  // change of 10, while from 180 to -170 would read as 350.
  auto bearing = [&] {
    orca::vec3 p = cam->transform().position();
    return glm::degrees(std::atan2(p.x, p.z));
  };
  frames(1, kDt);
  const float first = bearing();
  frames(10, kDt);
  // RotateSpeed 1 at time scale 1 turns one degree per frame, whatever the frame length: 10 frames
  // give 10 degrees, and 5 at half scale.
  EXPECT_NEAR(std::abs(bearing() - first), 10.0f, 0.01f);
  engine.time.timeScale = 0.5f;
  float before = bearing();
  frames(10, kDt);
  EXPECT_NEAR(std::abs(bearing() - before), 5.0f, 0.01f);
  engine.time.timeScale = 0;
  before = bearing();
  // Moves the target straight up while time stands still. The orbit must not advance, but the
  // camera still has to tilt to follow.
  target->transform().setPosition({0, 3, 0});
  frames(10, kDt);
  EXPECT_NEAR(bearing(), before, 1e-4f);
  orca::vec3 look = glm::normalize(target->transform().position() - cam->transform().position());
  EXPECT_GT(glm::dot(cam->transform().forward(), look), 0.9999f) << "still looking at the target";
}

TEST_F(Guidance, MeanPosSitsAtTheCentreOfItsObjects) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::GameObject* a = make("A");
  orca::GameObject* b = make("B");
  // A stays at the origin, so the mean is half of B's position: (1, 2, 3).
  b->transform().setPosition({2, 4, 6});
  auto* centre = make("Centre")->addComponent<meanPos>();
  centre->objects = {a, b};
  frames(1, kDt);
  EXPECT_EQ(centre->transform().position(), orca::vec3(1, 2, 3));
}

TEST_F(Guidance, TheEventMoverNeverTiltsWithLockYAndTellsItsStepOnce) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::GameObject* chain = make("Event");
  orca::GameObject* stepObject = make("Go", &chain->transform());
  auto* step = stepObject->addComponent<orca::EventStep>();
  auto* next = make("Then", &chain->transform())->addComponent<orca::EventWait>();
  // Far longer than the test runs, so this step cannot end by itself and running() shows whether
  // the chain reached it.
  next->seconds = 100;
  orca::GameObject* mover = make("Mover");
  auto* walk = mover->addComponent<MovingLookingEvent>();
  orca::GameObject* goal = make("Goal");
  // Five units up and one ahead: without lockYAngle, looking at it would pitch the mover by about
  // 79 degrees.
  goal->transform().setPosition({0, 5, 1});
  walk->lookAtObject = goal;
  walk->destinationPosition = {0, 0, 1};
  walk->onLooking = walk->onMoving = walk->lockYAngle = true;
  walk->source = step;
  seconds(2, kDt);
  EXPECT_NEAR(mover->transform().eulerAngles().x, 0.0f, 1e-3f);
  EXPECT_TRUE(walk->stopSending);
  EXPECT_TRUE(next->running()) << "the chain went on";
  next->GoToNextEvent();  // the last step: nothing follows
  // The mover has already arrived and keeps updating for another 100 frames. If it told its source
  // each time, the step ended above would start again.
  walk->stopSending = true;
  seconds(1, kDt);
  EXPECT_FALSE(next->running()) << "told once, not every step";
}

TEST_F(Guidance, TheTeleporterWithItsDefaultsAndWhileThePlayerIsFrozen) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::Status* status = object("Player").addComponent<orca::Status>();
  auto* gate = make("Gate")->addComponent<TeleporterC>();
  GlobalConditionC::freezePlayer = true;
  // While the player is frozen, entry depends on this flag: false turns even the player away, true
  // lets the player through but still not the vehicle.
  gate->allowMountEnter = false;
  gate->onTriggerEnter(*playerBody);
  EXPECT_EQ(status->spawnPointName, "");
  gate->allowMountEnter = true;
  gate->onTriggerEnter(*vehicleBody);
  EXPECT_EQ(status->spawnPointName, "") << "only the player";
  gate->onTriggerEnter(*playerBody);
  // The flag is static and outlives the scene, so it has to be put back before later tests run.
  GlobalConditionC::freezePlayer = false;
  EXPECT_EQ(status->spawnPointName, "PlayerSpawn1");
  frames(1, kDt);
  EXPECT_TRUE(loggedContains("Scene 'Level1'")) << "the scene it loads is Level1 (none in this fixture)";
}

TEST_F(Guidance, ThePromptShowsOnlyWithATriggerEventAheadAndTheKeyStartsItsChain) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::GameObject* eyes = make("Eyes");
  auto* look = eyes->addComponent<PlayerActivateEvent>();
  orca::GameObject* sign = make("Sign");
  sign->tag = "TriggerEvent";
  sign->transform().setPosition({0, 0, 1.2f});
  // The range counts to the box's surface, 0.25 in front of its centre. At 1.2 the near face is at
  // 0.95, within 1.5; at 1.9 it is at 1.65, out of reach.
  sign->addComponent<orca::BoxCollider>()->size = orca::vec3(0.5f);
  auto* activator = sign->addComponent<orca::EventActivator>();
  orca::GameObject* wait = make("Wait", &sign->transform());
  wait->addComponent<orca::EventWait>()->seconds = 50;
  activator->firstEvent = wait;
  frames(3, kDt);
  EXPECT_TRUE(look->promptShown());
  sign->transform().setPosition({0, 0, 1.9f});
  frames(3, kDt);
  EXPECT_FALSE(look->promptShown()) << "beyond 1.5 units";
  // Brought back into range first, since ActivateEvent acts on what the look currently finds.
  sign->transform().setPosition({0, 0, 1.2f});
  frames(3, kDt);
  look->ActivateEvent();
  EXPECT_TRUE(activator->activated());
  EXPECT_TRUE(wait->getComponent<orca::EventWait>()->running());
}

TEST_F(Guidance, AWandererWithoutTargetsSwitchesItselfOff) {
  startChain(1, [](CheckPointSystem&, int) {});
  orca::GameObject* crab = make("Crab");
  // The component is added while the object is inactive, so its start-up runs on the activation
  // below. The check follows without a frame, so it must switch itself off right then.
  crab->setActive(false);
  auto* wander = crab->addComponent<NavigateToTarget>();
  crab->setActive(true);
  EXPECT_FALSE(wander->enabled());
}

}  // namespace
}  // namespace game::testing
