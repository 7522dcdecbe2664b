/*
 * Moves navigation agents over a small floor and checks their paths, speed, facing, stopping,
 * warping and refusal of bad input. A destination is only requested by the call that sets it; the
 * path is computed when a frame runs, so the tests step frames between giving an order and reading
 * its result. Obstacles are checked by sampling the agent's position against the box it must go
 * round. Problems are expected in the log, once per kind, and not as failures.
 */
#include <cmath>

#include "tests/engine/nav/nav_fixture.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

// A floor with a wall across the middle: from z = -6 to z = +6 the way leads round it.
struct AgentTest : NavFixture {
  // The wall spans x from -4 to 4 on a floor reaching 10 to each side, so there is a gap of 6
  // units at both ends.
  AgentTest() {
    floor();
    box("Wall", {0, 1, 0}, {8, 2, 1}, NavArea::Obstacle);
  }
  // Uses the wall's half extents, 4 and 0.5, and ignores height.
  bool insideWall(vec3 p) const { return std::fabs(p.x) < 4.0f && std::fabs(p.z) < 0.5f; }
};

// Walks between its points the way a patrolling character does: whenever it has no path
// being computed and is within half a unit of where it was sent, it goes to the next one.
struct Patrol : Component {
  // Must not be empty, since the index arithmetic below divides by its size.
  std::vector<vec3> points;
  size_t next = 0;
  std::vector<size_t> visited;
  NavMeshAgent* agent = nullptr;
  void start() override { agent = gameObject().getComponent<NavMeshAgent>(); }
  void update() override {
    // Distance is 0 when there is no path, which lets the first order go out at once, and infinite
    // while a path is pending, so an order is never replaced before it is computed.
    if (agent->pathPending() || agent->remainingDistance() >= 0.5f) return;
    // next was already advanced when the order was given, so the point just reached is the one
    // before it. Adding the size first keeps the unsigned value from wrapping: with two points and
    // next at 0, (0 + 2 - 1) % 2 is 1. Without a path nothing was reached, so nothing is recorded.
    if (agent->hasPath()) visited.push_back((next + points.size() - 1) % points.size());
    agent->setDestination(points[next]);
    next = (next + 1) % points.size();
  }
};

}  // namespace

TEST_F(AgentTest, ReachesAGoalBehindAnObstacle) {
  NavMeshAgent* a = agent("Walker", {0, 0, -6});
  frames(1);
  ASSERT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->setDestination({0, 0, 6}));
  bool crossedWall = false;
  float firstRemaining = -1.0f;
  // hasPath is needed here because the distance is also 0 before a path exists, which would end
  // the loop at once. The count limits the walk to 900 frames.
  for (int i = 0; i < 60 * 15 && !(a->hasPath() && a->remainingDistance() < 0.5f); ++i) {
    frames(1);
    // Takes the first distance known once a path exists; -1 means that none was read yet.
    if (firstRemaining < 0 && a->hasPath()) firstRemaining = a->remainingDistance();
    crossedWall |= insideWall(a->transform().position());
  }
  EXPECT_GT(firstRemaining, 12.5f);  // longer than the straight 12: round the wall
  EXPECT_LT(a->remainingDistance(), 0.5f);
  EXPECT_LT(glm::distance(a->transform().position(), vec3(0, 0, 6)), 0.6f);
  EXPECT_FALSE(crossedWall);
  EXPECT_TRUE(logged().empty());
}

TEST_F(AgentTest, PatrolOfTwoPointsVisitsBoth) {
  NavMeshAgent* a = agent("Guard", {-6, 0, -6});
  auto* p = a->gameObject().addComponent<Patrol>();
  p->points = {{6, 0, -6}, {6, 0, 6}};
  frames(1);
  // Without a path there is no remaining distance, so the first step starts at once.
  EXPECT_EQ(p->next, 1u);
  seconds(20.0);
  ASSERT_GE(p->visited.size(), 2u);
  EXPECT_EQ(p->visited[0], 0u);
  EXPECT_EQ(p->visited[1], 1u);
}

TEST_F(AgentTest, RemainingDistanceIsNoneWithoutAPathAndUnknownWhileOneIsComputed) {
  NavMeshAgent* a = agent("A", {-5, 0, -5});
  frames(1);
  EXPECT_EQ(a->remainingDistance(), 0.0f);
  EXPECT_FALSE(a->pathPending());
  EXPECT_FALSE(a->hasPath());
  a->setDestination({5, 0, -5});
  // Setting the destination alone computes nothing: until a frame runs the distance is infinite,
  // so it cannot be mistaken for an arrival.
  EXPECT_TRUE(a->pathPending());
  EXPECT_TRUE(std::isinf(a->remainingDistance()));
  frames(1);
  EXPECT_FALSE(a->pathPending());
  EXPECT_NEAR(a->remainingDistance(), 10.0f, 0.3f);
  EXPECT_TRUE(math::approximately(a->destination(), vec3(5, 0, -5)) || glm::distance(a->destination(), vec3(5, 0, -5)) < 0.05f);
  a->resetPath();
  frames(1);
  EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST_F(AgentTest, VelocityFollowsSpeedAndTheObjectTurnsToItsMotion) {
  NavMeshAgent* a = agent("A", {-5, 0, -5});
  a->speed = 2.0f;
  frames(1);
  a->setDestination({5, 0, -5});  // straight along +x
  seconds(2.0);
  // At 2 units a second it has covered at most 4 of the 10 units, so it is still at cruising speed
  // and not braking for the goal.
  EXPECT_NEAR(glm::length(a->velocity()), 2.0f, 0.1f);
  EXPECT_NEAR(a->velocity().x, 2.0f, 0.15f);
  EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 2.0f);  // facing +x
  NavMeshAgent* b = agent("B", {-5, 0, 5});
  b->updateRotation = false;
  frames(1);
  b->setDestination({5, 0, 5});
  seconds(1.0);
  EXPECT_NEAR(b->transform().eulerAngles().y, 0.0f, 0.01f);
}

TEST_F(AgentTest, StoppingDistanceHaltsItShortOfTheGoal) {
  NavMeshAgent* a = agent("A", {-6, 0, -5});
  a->stoppingDistance = 2.0f;
  frames(1);
  a->setDestination({6, 0, -5});
  seconds(8.0);
  // The distance is still measured to the goal itself, so a halted agent keeps about its stopping
  // distance of 2 left.
  EXPECT_GT(a->remainingDistance(), 1.5f);
  EXPECT_LT(a->remainingDistance(), 2.3f);
  EXPECT_LT(glm::length(a->velocity()), 0.05f);
}

TEST_F(AgentTest, IsStoppedHaltsAndClearingItGoesOn) {
  NavMeshAgent* a = agent("A", {-6, 0, -5});
  frames(1);
  a->setDestination({6, 0, -5});
  seconds(1.0);
  a->isStopped = true;
  // Gives it time to brake before the resting position is sampled.
  seconds(1.5);
  vec3 held = a->transform().position();
  seconds(1.0);
  EXPECT_LT(glm::distance(a->transform().position(), held), 0.01f);
  a->isStopped = false;
  seconds(6.0);
  EXPECT_LT(a->remainingDistance(), 0.5f);
}

TEST_F(AgentTest, WarpAndOutsideMovesKeepTheDestination) {
  NavMeshAgent* a = agent("A", {-6, 0, -5});
  frames(1);
  a->setDestination({6, 0, 5});
  frames(2);
  // The warp lands 1 unit short of the goal. Arriving afterwards shows that the order survived it.
  ASSERT_TRUE(a->warp({5, 0, 5}));
  EXPECT_TRUE(math::approximately(a->transform().position(), vec3(5, 0, 5)) ||
              glm::distance(a->transform().position(), vec3(5, 0, 5)) < 0.05f);
  seconds(2.0);
  EXPECT_LT(a->remainingDistance(), 0.5f);
  a->setDestination({-6, 0, 5});
  frames(2);
  a->transform().setPosition({-5, 0, 5});  // a script moves the object itself
  frames(2);
  EXPECT_LT(glm::distance(a->transform().position(), vec3(-5, 0, 5)), 0.2f);
  // From x = -5 to the goal at -6 is 1 unit, so the distance is now measured from the new
  // position.
  EXPECT_LT(a->remainingDistance(), 1.3f);
}

TEST_F(AgentTest, OffTheMeshItSaysSoOnceAndGoesNowhere) {
  // The floor ends 10 units from the centre, so this point is far outside the mesh.
  NavMeshAgent* lost = agent("Lost", {60, 0, 60});
  frames(1);
  EXPECT_FALSE(lost->isOnNavMesh());
  EXPECT_FALSE(lost->setDestination({0, 0, 6}));
  // Repeated to show that each refusal is reported every time by its return value but logged only
  // once.
  EXPECT_FALSE(lost->setDestination({0, 0, 6}));
  EXPECT_EQ(lost->remainingDistance(), 0.0f);
  EXPECT_EQ(logCount("NavMeshAgent on 'Lost': it is not on the navigation mesh"), 1);
  EXPECT_EQ(logCount("NavMeshAgent on 'Lost': it cannot move: it is not on the navigation mesh"), 1);

  NavMeshAgent* a = agent("A", {-5, 0, -5});
  frames(1);
  ASSERT_TRUE(a->setDestination({5, 0, -5}));
  EXPECT_FALSE(a->setDestination({50, 0, 50}));  // the old destination stays
  EXPECT_FALSE(a->setDestination({50, 0, 51}));
  frames(1);
  // The refused orders left the earlier one in force: 10 units from x = -5 to 5.
  EXPECT_NEAR(a->remainingDistance(), 10.0f, 0.5f);
  EXPECT_EQ(logCount("its destination is not near the navigation mesh"), 1);
}

TEST_F(AgentTest, ADestinationGivenBeforeTheMeshIsBuiltIsFollowedOnceItIs) {
  NavMeshAgent* a = agent("Early", {-6, 0, -5});
  box("Step", {5, 0.1f, 5}, {1, 0.2f, 1});  // new geometry: the mesh is out of date
  EXPECT_FALSE(nav->upToDate());
  // Accepted although the mesh is stale and no frame has run since the agent was made; the order
  // waits as pending until the mesh is rebuilt.
  EXPECT_TRUE(a->setDestination({6, 0, -5}));
  EXPECT_TRUE(a->pathPending());
  seconds(5.0);
  EXPECT_LT(a->remainingDistance(), 0.5f);
}

TEST_F(AgentTest, NewGeometryDuringPlayIsWalkedRound) {
  NavMeshAgent* a = agent("A", {-6, 0, 5});
  frames(1);
  a->setDestination({6, 0, 5});
  frames(10);
  // Placed across the straight way at z = 5 while the agent is still near its start, so the path
  // it already has must be replaced.
  box("Crate", {0, 1, 5}, {2, 2, 6}, NavArea::Obstacle);
  bool crossed = false;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    vec3 p = a->transform().position();
    // The crate's half extents, 1 in x and 3 in z around z = 5.
    crossed |= std::fabs(p.x) < 1.0f && std::fabs(p.z - 5.0f) < 3.0f;
  }
  EXPECT_FALSE(crossed);
  EXPECT_LT(a->remainingDistance(), 0.5f);
}

TEST_F(AgentTest, ManyAgentsAllFindRoomInTheCrowd) {
  std::vector<NavMeshAgent*> all;
  for (int i = 0; i < 150; ++i) {
    // A grid of 15 columns and 10 rows. Integer division gives the row, x runs from -9 to 7.8 and
    // z from -9 to -1.8, which stays on the floor and in front of the wall. The closest spacing of
    // 0.8 exceeds the 0.6 diameter, so no two overlap.
    NavMeshAgent* a = agent("A", {-9.0f + (i % 15) * 1.2f, 0, -9.0f + (i / 15) * 0.8f});
    a->radius = 0.3f;
    all.push_back(a);
  }
  frames(1);
  EXPECT_EQ(nav->agentsOnMesh(), 150u);
  all.back()->gameObject().setActive(false);
  // No frame runs in between: deactivating an agent takes it out of the crowd at once.
  EXPECT_EQ(nav->agentsOnMesh(), 149u);
}

TEST_F(AgentTest, BadNumbersAreRefusedAndNeverReachTheObject) {
  const float nan = std::nanf("");
  NavMeshAgent* a = agent("A", {-5, 0, -5});
  frames(1);
  EXPECT_FALSE(a->setDestination({nan, 0, 0}));
  EXPECT_FALSE(a->warp({0, nan, 0}));
  // A valid order keeps the agent moving, so the bad settings that follow are really used in the
  // frames below.
  EXPECT_TRUE(a->setDestination({5, 0, -5}));
  a->baseOffset = nan;
  a->angularSpeed = nan;
  a->speed = nan;
  a->radius = nan;
  frames(30);
  vec3 p = a->transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(a->transform().rotation().w));
  EXPECT_TRUE(loggedContains("its destination is not a finite point"));
  EXPECT_TRUE(loggedContains("it cannot be warped to a point that is not finite"));
}
