/*
 * Checks the geometry built for lines and particles, and how a particle system emits, ages and
 * stops over time. The tests set public fields on a component, let time pass through the fixture's
 * seconds and frames or a direct simulate call, then read the particles back. The drawing tests
 * skip the renderer: buildLine and buildParticles fill a DynamicGeometry from a component and a
 * camera position, and its vertices are compared with hand-worked values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_geometry.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {
struct Render : ::testing::Test, orca::testing::EngineFixture {};
}  // namespace

TEST_F(Render, LinePositionsOutsideTheListAreLoggedAndIgnored) {
  GameObject* o = make("Wave");
  auto* l = o->addComponent<LineRenderer>();
  l->setPositionCount(2);
  l->setPosition(1, {1, 2, 3});
  // With two positions the valid indices are 0 and 1, so 2 and -1 both fall outside and leave the
  // list as it was.
  l->setPosition(2, {9, 9, 9});
  l->setPosition(-1, {9, 9, 9});
  EXPECT_EQ(l->positions, (std::vector<vec3>{{0, 0, 0}, {1, 2, 3}}));
  EXPECT_TRUE(loggedContains("LineRenderer on 'Wave': position 2 is outside 0..1 (2 positions)"));
  // A negative count is taken as zero, and reading from the empty list gives a zero vector.
  l->setPositionCount(-4);
  EXPECT_EQ(l->positionCount(), 0);
  EXPECT_EQ(l->getPosition(0), vec3(0));
}

TEST_F(Render, LineStripsFaceTheCameraWithWidthAndColourAlongTheirLength) {
  GameObject* o = make("Line");
  o->transform().setPosition({0, 1, 0});
  auto* l = o->addComponent<LineRenderer>();
  l->positions = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
  l->setWidth(0.2f, 1.0f);
  l->setColors({1, 0, 0, 1}, {0, 0, 1, 1});
  DynamicGeometry g;
  buildLine(*l, {0, 0, -10}, g);
  // Three points give two vertices apiece, 6 in all. The two segments between them take two
  // triangles each: 2 * 2 * 3 = 12 indices.
  ASSERT_EQ(g.vertices.size(), 6u);
  EXPECT_EQ(g.indices.size(), 12u);
  // World space: the strip spreads along y (perpendicular to the line and the view).
  EXPECT_NEAR(glm::length(g.vertices[0].position - g.vertices[1].position), 0.2f, 1e-5);
  EXPECT_NEAR(glm::length(g.vertices[4].position - g.vertices[5].position), 1.0f, 1e-5);
  EXPECT_NEAR(g.vertices[2].uv.x, 0.25f, 1e-5);  // a quarter of the length
  // Colour is blended by distance, not by point number: the second point is 1 of 4 units along, so
  // red has gone from 1 to 0.75.
  EXPECT_NEAR(g.vertices[2].color.r, 0.75f, 1e-5);
  l->useWorldSpace = false;
  buildLine(*l, {0, 0, -10}, g);
  // The middle of a vertex pair is the line's own point. In local space the object's position is
  // added, so y = 0 becomes 1.
  EXPECT_NEAR((g.vertices[0].position.y + g.vertices[1].position.y) * 0.5f, 1.0f, 1e-5);
  l->positions.resize(1);
  buildLine(*l, {0, 0, -10}, g);
  // One point has no segment to draw. The same geometry is reused for the three builds, so this
  // also shows that a build replaces what the last one left.
  EXPECT_TRUE(g.vertices.empty());
}

TEST_F(Render, ParticlesEmitAtTheirRateUpToTheCap) {
  auto* ps = make("Smoke")->addComponent<ParticleSystem>();
  ps->emissionRate = 30;
  ps->startLifetime = 10;
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  seconds(1.0);
  // 30 per second for one second gives about 30; the tolerance of 1 allows for how emission falls
  // on frames. The lifetime of 10 seconds keeps particles from dying during the test.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->maxParticles = 40;
  seconds(1.0);
  EXPECT_EQ(ps->particleCount(), 40);
  // A rate too large for a float to count down one by one still ends the frame, at the cap.
  for (float rate : {1e9f, 1e30f, std::numeric_limits<float>::infinity()}) {
    ps->emissionRate = rate;
    frames(2);
    EXPECT_EQ(ps->particleCount(), 40) << rate;
  }
}

TEST_F(Render, ParticlesLiveTheirLifetimeAndAOneShotSystemStopsAfterItsDuration) {
  GameObject* o = make("Burst");
  auto* ps = o->addComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->emissionRate = 20;
  ps->startLifetime = 1;
  // Emission ends at 0.5 seconds: 20 * 0.5 = 10 particles, still alive at 0.6 because they live
  // for 1 second. The last is born by 0.5 and so is gone by 1.5, before the next check at 1.6.
  seconds(0.6);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  seconds(1.0);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->play();
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(Render, ParticleStartValuesMotionAndFade) {
  GameObject* o = make("Cloud");
  o->transform().setPosition({10, 0, 0});
  auto* ps = o->addComponent<ParticleSystem>();
  // Stopped so that the single emit below is the one source of particles. The box of zero size
  // then puts that particle exactly at the object's position.
  ps->stop();
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->shape = ParticleShape::Box;
  ps->shapeBox = vec3(0);
  ps->startSpeed = 2;
  ps->startSize = 900;
  ps->startRotation = {0, 0, 45};
  ps->gravityModifier = 1;
  ps->endSizeMultiplier = 0.5f;
  ps->endAlpha = 0;
  ps->startLifetime = 2;
  ps->emit(1);
  ASSERT_EQ(ps->particleCount(), 1);
  const auto& p0 = ps->particles()[0];
  EXPECT_EQ(p0.position, vec3(10, 0, 0));
  EXPECT_EQ(p0.rotation.z, 45);
  ps->simulate(1.0f);
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.position.z, 2, 1e-4);  // box shapes emit along +z
  // One second of gravity at a modifier of 1 changes the velocity by -9.81. It is also half of the
  // 2 second lifetime, so the size factor is halfway from 1 to 0.5: 900 * 0.75 = 675, and alpha
  // has fallen from 1 to 0.5.
  EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4);
  EXPECT_NEAR(p.size, 675, 1e-3);      // halfway from 900 to 450
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
}

TEST_F(Render, PausedParticlesStandStillAndStopWithClearRemovesThem) {
  auto* ps = make("Sparks")->addComponent<ParticleSystem>();
  ps->emit(5);
  ps->pause();
  // A copy, not a reference, so the old position is still there to compare after the frames have
  // run.
  vec3 before = ps->particles()[0].position;
  frames(10);
  EXPECT_EQ(ps->particles()[0].position, before);
  EXPECT_TRUE(ps->isPaused());
  ps->play();
  frames(1);
  EXPECT_NE(ps->particles()[0].position, before);
  ps->stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->emissionRate = 100;
  frames(5);
  EXPECT_EQ(ps->particleCount(), 0);  // stopped systems do not emit
}

TEST_F(Render, ParticleQuadsAreSortedFarthestFirst) {
  auto* ps = make("Bubbles")->addComponent<ParticleSystem>();
  ps->stop();
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  ps->emit(1);
  // World space has to be set before the object moves, so that the first particle stays at z = 0
  // while the second starts at z = 5. From the camera at z = -10 they are 10 and 15 away, which
  // makes the second the first to be drawn.
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->transform().setPosition({0, 0, 5});
  ps->emit(1);
  DynamicGeometry g;
  buildParticles(*ps, {0, 0, -10}, {1, 0, 0}, {0, 1, 0}, g);
  ASSERT_EQ(g.vertices.size(), 8u);
  EXPECT_NEAR(g.vertices[0].position.z, 5, 1e-5);  // the second particle is farther
  EXPECT_NEAR(g.vertices[4].position.z, 0, 1e-5);
}
