/*
 * Steps 2D colliders through the physics world and compares the callback lines recorded on each
 * object with the expected ones. In the bubble scene the body ignores gravity, so its path follows
 * from the velocity written before every step. build() has to run before rise(), which uses the
 * body pointer it sets. Other tests drop a crate on solid ground and move a body whose collider
 * sits on a child.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;
using orca::testing::Recorder;

namespace {

// UI-sized things: a bubble of radius 50 at the bottom, a trigger band 100 high at y = 300.
struct Flat : ::testing::Test, orca::testing::PhysicsFixture {
  CircleCollider2D* bubble = nullptr;
  Rigidbody2D* bubbleBody = nullptr;
  BoxCollider2D* band = nullptr;
  Recorder* atBubble = nullptr;
  Recorder* atBand = nullptr;
  void build() {
    GameObject* b = make("bubble");
    bubble = b->addComponent<CircleCollider2D>();
    bubble->radius = 50;
    bubbleBody = b->addComponent<Rigidbody2D>();
    bubbleBody->gravityScale = 0;
    GameObject* t = make("band");
    t->transform().setPosition({0, 300, 0});
    band = t->addComponent<BoxCollider2D>();
    band->size = {400, 100};
    band->isTrigger = true;
    atBubble = b->addComponent<Recorder>();
    atBand = t->addComponent<Recorder>();
  }
  // The bubble's velocity is written every frame, as a rising bubble does.
  void rise(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under 10 for 0.2
    // s still gives 10 steps. Each step lifts the bubble 200 * 0.02 = 4 units.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      bubbleBody->setVelocity({0, 200});
      steps(1);
    }
  }
};

}  // namespace

TEST_F(Flat, ARisingBubbleEntersAndLeavesATriggerOnce) {
  build();
  // Fifty steps put the centre at y = 200 and the top at 250, level with the band's lower edge
  // (300 - 50).
  rise(1.0f);
  EXPECT_NEAR(bubble->transform().position().y, 200.0f, 0.5f) << "200 units a second";
  EXPECT_TRUE(atBand->heard.empty()) << "touching the band's edge is not yet inside";
  rise(0.2f);
  EXPECT_EQ(atBand->heard, std::vector<std::string>{"enter2d bubble"});
  EXPECT_EQ(atBubble->heard, std::vector<std::string>{"enter2d band"});
  // After 2.2 s in all the centre is near 640 and the underside near 590, well above the band's
  // top at 350.
  rise(2.0f);
  EXPECT_EQ(atBand->heard, (std::vector<std::string>{"enter2d bubble", "exit2d bubble"}));
  EXPECT_EQ(atBubble->heard.back(), "exit2d band");
}

TEST_F(Flat, RemovingTheBubbleInsideSendsExit) {
  build();
  rise(1.5f);
  ASSERT_EQ(atBand->heard.size(), 1u);
  engine.destroy(&bubble->gameObject());
  steps(2);
  EXPECT_EQ(atBand->heard.back(), "exit2d bubble");
  EXPECT_EQ(atBand->heard.size(), 2u);
}

TEST_F(Flat, AFallingBoxHitsTheGroundOnceOnEachSide) {
  world2d.setGravity({0, -500});
  GameObject* g = make("ground");
  g->addComponent<BoxCollider2D>()->size = {1000, 20};
  GameObject* b = make("crate");
  b->transform().setPosition({0, 200, 0});
  b->addComponent<BoxCollider2D>()->size = {40, 40};
  b->addComponent<Rigidbody2D>();
  Recorder* atGround = g->addComponent<Recorder>();
  Recorder* atCrate = b->addComponent<Recorder>();
  // The crate falls 170 units to rest at 10 + 20 = 30, in about 0.8 s; the remaining time shows
  // that lying there adds no second hit.
  seconds(2.0, kStep);
  EXPECT_EQ(atGround->heard, std::vector<std::string>{"hit2d crate"});
  EXPECT_EQ(atCrate->heard, std::vector<std::string>{"hit2d ground"});
  EXPECT_NEAR(b->transform().position().y, 30.0f, 1.0f) << "resting on the ground";
}

TEST_F(Flat, AChildColliderMovesWithItsBodyAndReportsToIt) {
  build();
  GameObject* carrier = make("carrier");
  carrier->transform().setPosition({1000, 0, 0});
  Rigidbody2D* rb = carrier->addComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  Recorder* atCarrier = carrier->addComponent<Recorder>();
  GameObject* cargo = make("cargo", &carrier->transform());
  cargo->transform().setLocalPosition({0, 100, 0});
  auto* shape = cargo->addComponent<CircleCollider2D>();
  shape->radius = 20;
  EXPECT_EQ(shape->attachedRigidbody(), rb);
  carrier->transform().setPosition({0, 200, 0});  // the cargo now sits in the band
  steps(2);
  // The carrier has no collider itself, so this line reached it through the child, while the band
  // is told the child's name.
  EXPECT_EQ(atCarrier->heard, std::vector<std::string>{"enter2d band"});
  EXPECT_EQ(atBand->count("enter2d cargo"), 1);
}
