/*
 * Checks small props that turn, push, follow, beep or switch things, and then drifting clouds and
 * a cloth sheet. Per-frame motion is tested with frames of a chosen length, physics with fixed
 * steps, and delays by seconds bracketed on both sides. Several tests spend a first frame on
 * letting the component start and measure only from there. Contacts are simulated by calling the
 * collision handlers directly. The cloth test uses no engine frames and steps its sheet itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision.hpp"
#include "engine/render/cloth_sheet.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_settings.hpp"
#include "game/props/AutoAddForce.hpp"
#include "game/props/AutoRotate.hpp"
#include "game/props/CollisionStay.hpp"
#include "game/props/Collisions.hpp"
#include "game/props/DeActivator.hpp"
#include "game/props/LightActivator.hpp"
#include "game/props/LookAtCamera.hpp"
#include "game/props/Lookat.hpp"
#include "game/props/Unparent.hpp"
#include "game/props/changeskybox.hpp"
#include "game/props/cloud_behav.hpp"
#include "game/props/cloud_self.hpp"
#include "game/props/rotation.hpp"
#include "tests/game/props/props_fixture.hpp"

using namespace game;
using game::testing::PropsFixture;

namespace {

struct Motion : PropsFixture {
  // An empty contact, passed to the handlers where only the fact of touching counts.
  orca::Collision touch;
};

TEST_F(Motion, OneTurnASecondOfGameTimeAndNoneWhilePaused) {
  orca::GameObject* buoy = make("Buoy");
  buoy->addComponent<rotation>();
  frames(1, 0.02f);  // starts; the first update turns by its frame
  // Back to no rotation (w comes first), which removes the 7.2 degrees turned in the starting
  // frame.
  buoy->transform().setRotation(orca::quat(1, 0, 0, 0));
  // Ten frames of 0.025 s at 360 degrees a second make 90 degrees.
  frames(10, 0.025f);  // a quarter of a second
  EXPECT_NEAR(buoy->transform().eulerAngles().y, 90.0f, 1e-2f);
  // Frames go on running but game time stands still, so a turn counted per frame would show up
  // here.
  engine.time.timeScale = 0;
  frames(10, 0.025f);
  EXPECT_NEAR(buoy->transform().eulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(Motion, AutoRotateTurnsThirtyDegreesASecondAboutXAndY) {
  orca::GameObject* a = make("Tumbler");
  a->addComponent<AutoRotate>();
  frames(1, 0.01f);
  orca::quat before = a->transform().localRotation();
  frames(1, 0.1f);
  // The turn made in this frame alone, in the object's own axes: 30 degrees a second for 0.1 s is
  // 3 degrees.
  orca::quat step = glm::inverse(before) * a->transform().localRotation();
  orca::quat expected = orca::math::euler({3, 3, 0});
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared;
  // 1 means equal.
  EXPECT_NEAR(glm::abs(glm::dot(step, expected)), 1.0f, 1e-5f);
}

TEST_F(Motion, AutoAddForcePushesItsOwnBodyOnceBackwards) {
  orca::GameObject* crate = make("Crate");
  crate->addComponent<orca::BoxCollider>();
  auto* rb = crate->addComponent<orca::Rigidbody>();
  rb->useGravity = false;
  rb->mass = 100;
  crate->addComponent<AutoAddForce>();
  steps(1);
  // Force times step over mass: 3500 * 0.02 / 100 = 0.7, along -z.
  EXPECT_NEAR(rb->velocity().z, -3500.0f * 0.02f / 100.0f, 1e-3f);
  steps(5);
  // A push repeated in each of the six steps would have reached -4.2.
  EXPECT_NEAR(rb->velocity().z, -0.7f, 1e-3f);  // once only
  make("Lonely")->addComponent<AutoAddForce>();  // nothing to push: nothing happens
  steps(1);
  EXPECT_TRUE(noMissingReference());
}

TEST_F(Motion, FacesTheCameraOnceWhenToldTo) {
  orca::GameObject* cam = make("Camera");
  cam->tag = "MainCamera";
  cam->addComponent<orca::Camera>();
  cam->transform().setPosition({10, 0, 0});
  orca::GameObject* sign = make("Sign");
  // Both objects stand at the origin, so the camera's move from +x to +z separates the one that
  // looks once from the one that keeps looking.
  sign->addComponent<LookAtCamera>()->lookOnlyOnAwake = true;
  orca::GameObject* gull = make("Gull");
  gull->addComponent<LookAtCamera>();
  frames(1);
  EXPECT_NEAR(sign->transform().forward().x, 1.0f, 1e-4f);
  cam->transform().setPosition({0, 0, 10});
  frames(1);
  EXPECT_NEAR(sign->transform().forward().x, 1.0f, 1e-4f);  // no more
  EXPECT_NEAR(gull->transform().forward().z, 1.0f, 1e-4f);  // keeps facing
}

TEST_F(Motion, LookatRemovesItsObjectAfterItsTime) {
  orca::GameObject* splash = make("Splash");
  splash->addComponent<Lookat>()->destroytime = 5;
  seconds(4.9);
  EXPECT_FALSE(splash->removalPending());
  seconds(0.2);
  // Looked up by name, because the pointer may no longer be used once the object is gone.
  EXPECT_EQ(engine.find("Splash"), nullptr);
}

TEST_F(Motion, UnparentLiftsItsObjectOutAndGoesWithThePlayer) {
  orca::GameObject* player = make("Orca");
  player->tag = "Player";
  orca::GameObject* holder = make("Holder");
  holder->transform().setPosition({1, 2, 3});
  orca::GameObject* badge = make("Badge", &holder->transform());
  badge->transform().setLocalPosition({1, 0, 0});
  badge->addComponent<Unparent>();
  frames(1);
  EXPECT_EQ(badge->transform().parent(), nullptr);
  // The holder's x of 1 plus the local 1: leaving the parent must keep the world position.
  EXPECT_NEAR(badge->transform().position().x, 2.0f, 1e-5f);
  // In the persistent scene the badge no longer goes away with its old parent's scene, so the
  // player's removal is what has to end it.
  EXPECT_EQ(badge->scene(), &engine.persistentScene());
  engine.destroy(player);
  frames(2);
  EXPECT_EQ(engine.find("Badge"), nullptr);
}

// Two contacts with a warning beep: one too short to beep, one long enough.
TEST_F(Motion, CollisionStayBeepsOnlyFromOneSecondIntoAContact) {
  struct Case {
    float contact;
    bool beeps;
  } cases[] = {{0.9f, false}, {3.0f, true}};
  for (const Case& c : cases) {
    auto* beep = speaker("Beep", 0.3f);
    auto* stay = make("Bumper")->addComponent<CollisionStay>();
    stay->beep = beep;
    frames(1);
    stay->onCollisionEnter(touch);
    bool beeped = false, beforeOneSecond = false;
    double start = engine.time.time;
    // Polled every frame, since the clip lasts only 0.3 s and a single look at the end could miss
    // it.
    while (engine.time.time - start < c.contact) {
      frames(1);
      if (beep->isPlaying()) {
        beeped = true;
        // The limit is 0.99 and not 1, to allow for rounding in the summed frame times.
        beforeOneSecond |= engine.time.time - start < 0.99;
      }
    }
    stay->onCollisionExit(touch);
    EXPECT_EQ(beeped, c.beeps) << c.contact << " s";
    EXPECT_FALSE(beforeOneSecond);
    engine.destroy(&stay->gameObject());
    engine.destroy(&beep->gameObject());
    // Lets both removals take effect before the next case makes objects with the same names.
    frames(1);
  }
}

TEST_F(Motion, CollisionsCrashAtOnceAndBeepAfterEightTenths) {
  auto* crash = speaker("Crash", 0.2f);
  auto* beep = speaker("Beep", 0.2f);
  auto* c = make("Bumper")->addComponent<Collisions>();
  c->crash = crash;
  c->beep = beep;
  frames(1);
  c->onCollisionEnter(touch);
  EXPECT_TRUE(crash->isPlaying());
  seconds(0.7);
  EXPECT_FALSE(beep->isPlaying());
  seconds(0.2);
  EXPECT_TRUE(beep->isPlaying());
  c->onCollisionExit(touch);
  // Longer than the 0.2 s clip, so a beep that was sounding at the exit has had time to run out.
  seconds(0.4);
  EXPECT_FALSE(beep->isPlaying());
}

TEST_F(Motion, SwitchesAndTheSky) {
  orca::Animator* glow = animated("Lamp");
  auto* la = volume<LightActivator>("LampGate", {0, 0, 0});
  la->toActivate = glow;
  orca::GameObject* gate = make("Gate");
  auto* da = volume<DeActivator>("GateGate", {5, 0, 0});
  da->obj = gate;
  auto night = std::make_shared<orca::Material>(nullptr, "NightSky");
  make("Night")->addComponent<changeskybox>()->secondskybox = night;
  steps(1);
  // The lamp's animator was not switched off here: the component does it when it starts, and the
  // first visitor turns it on again.
  EXPECT_FALSE(glow->enabled());
  EXPECT_EQ(orca::RenderSettings::skybox, night);
  la->onTriggerEnter(visitor("Crab"));
  da->onTriggerEnter(visitor("Crab2"));
  EXPECT_TRUE(glow->enabled());
  EXPECT_FALSE(gate->activeSelf());
  // The skybox is global and would otherwise stay set for the tests that follow.
  orca::RenderSettings::skybox = nullptr;
}

// A spawner whose three cloud kinds are one prototype, so which kind it picks makes no difference.
// The spawned clouds are its children and move in its local space, within the cluster sizes set
// here.
struct Clouds : PropsFixture {
  cloud_behav* spawner = nullptr;
  Clouds() {
    orca::GameObject* shelf = make("Shelf");  // keeps the prototype from running itself
    shelf->setActive(false);
    orca::GameObject* prototype = make("CloudPuff", &shelf->transform());
    prototype->addComponent<orca::ParticleSystem>();
    prototype->addComponent<cloud_self>()->speed = 0.01f;  // metres per frame
    orca::GameObject* sky = make("Clouds");
    spawner = sky->addComponent<cloud_behav>();
    spawner->cloud_1 = spawner->cloud_2 = spawner->cloud_3 = prototype;
    spawner->clusterx = 40;
    spawner->clustery = 5;
    spawner->clusterz = 40;
  }
  int alive() const {
    int n = 0;
    // An object marked for removal can still be listed as a child, so it is left out of the count.
    for (orca::Transform* t : spawner->transform().children()) n += !t->gameObject().removalPending();
    return n;
  }
};

TEST_F(Clouds, FillUpToTheMostAndTopUpEveryThreeSecondsAsCloudsLeave) {
  frames(1);
  EXPECT_EQ(spawner->cloud_count_cur, 10);  // the eleventh attempt found no room
  EXPECT_EQ(alive(), 10);
  // Moves the edge far away, so clouds cannot leave during the next frame and change the set being
  // checked.
  spawner->clusterx = 1000;  // none leaves from here on
  frames(1);
  for (orca::Transform* t : spawner->transform().children()) {
    float size = t->gameObject().getComponent<orca::ParticleSystem>()->startSize;
    EXPECT_GE(size, 900.0f);
    EXPECT_LT(size, 2500.0f);
  }
}

TEST_F(Clouds, ACloudReachingTheEdgeGoesThatFrameAndIsCountedOut) {
  frames(1);
  spawner->clusterx = 1000;
  frames(1);
  // Parks every cloud in the middle, so that when the edge returns to 40 only the one placed next
  // to it can cross. At 0.01 a frame the others would need about 2000 frames.
  for (orca::Transform* t : spawner->transform().children()) t->setLocalPosition({20, 1, 20});
  spawner->clusterx = 40;
  // A Ref turns false when its object is removed, where a plain pointer would be left dangling.
  orca::Ref<orca::GameObject> edge = &spawner->transform().child(0)->gameObject();
  // One frame takes it to 40.005, just over the edge.
  edge->transform().setLocalPosition({39.995f, 1, 20});  // 0.01 per frame takes it past 40
  int before = spawner->cloud_count_cur;
  frames(1);
  EXPECT_FALSE(edge);  // removed at the end of that frame
  EXPECT_EQ(spawner->cloud_count_cur, before - 1);
  // Slightly more than the three seconds between spawn times, so one of them is sure to fall
  // inside.
  seconds(3.1);  // the next spawn time finds room: a new cloud at x = 10
  EXPECT_EQ(spawner->cloud_count_cur, before);
}

TEST(ClothSheetTest, HangsFromItsPinnedEdgeAndBillowsDownwind) {
  orca::testing::EngineFixture f;
  orca::GameObject* flag = f.make("Flag");
  auto* sheet = flag->addComponent<orca::ClothSheet>();
  // Five simulated seconds, time enough for the sheet to swing out and settle into the wind.
  for (int i = 0; i < 300; ++i) sheet->step(1.0f / 60.0f);
  const auto& p = sheet->points();
  // A row has one point more than it has columns, so this index is the far end of the first row.
  int last = sheet->columns;
  EXPECT_FLOAT_EQ(p[0].x, 0.0f);  // pinned
  EXPECT_GT(p[last].x, 1.5f);     // blown out along +x
  // The links may stretch, but not by more than 15 percent of the width in all.
  EXPECT_LT(glm::length(p[last] - p[0]), sheet->width * 1.15f);  // held together
  sheet->writeMesh();
  EXPECT_EQ(sheet->mesh()->validate(), "");
  EXPECT_EQ(sheet->mesh()->vertexCount(), p.size() * 2);  // both faces
}

}  // namespace
