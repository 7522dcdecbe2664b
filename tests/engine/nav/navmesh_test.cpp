/*
 * Checks how scene geometry becomes a navigation mesh and how agents use it. Sources register
 * boxes or triangles with NavMeshBuilder, a mesh is built when an agent needs one or when
 * nav->mesh() asks, and the tests then question it through samplePosition and calculatePath. The
 * builder's sources, settings, caches and counters are static and outlive a single call, so tests
 * that count builds clear the cache first and compare with numbers taken beforehand. Changes to
 * geometry, settings or agents are followed by frames() or a query, which is when the mesh catches
 * up with them.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/disk_cache.hpp"

#include "engine/nav/navmesh_surface.hpp"
#include "tests/engine/nav/nav_fixture.hpp"

using namespace orca;
using namespace orca::testing;

namespace {
// Adds nothing to NavFixture but the suite name under which these tests are listed.
struct NavMeshTest : NavFixture {};
}  // namespace

TEST_F(NavMeshTest, PathsGoRoundObstaclesAndPointsSnapToTheMesh) {
  floor();
  box("Wall", {0, 1, 0}, {8, 2, 1}, NavArea::Obstacle);
  frames(1);
  const NavMesh* m = nav->mesh();
  ASSERT_TRUE(m);
  auto path = m->calculatePath({0, 0, -6}, {0, 0, 6});
  // A straight path would have two points; going round the wall needs at least one corner between
  // them.
  ASSERT_GE(path.size(), 3u);
  // The straight line is 12 long. The wall reaches from x = -4 to 4, so even a path that touched
  // its end would measure 2 * sqrt(4 * 4 + 6 * 6), about 14.4.
  EXPECT_GT(NavMesh::pathLength(path), 12.5f);
  EXPECT_LT(glm::distance(path.back(), vec3(0, 0, 6)), 0.05f);
  auto on = m->samplePosition({3, 1.5f, 3}, 2.0f);
  ASSERT_TRUE(on);
  EXPECT_NEAR(on->y, 0.0f, 0.15f);
  EXPECT_FALSE(m->samplePosition({3, 5, 3}, 2.0f));      // too far above
  // The point is the wall's centre, 1 above the floor and 1 below the wall's top, so a reach of
  // 0.3 meets neither.
  EXPECT_FALSE(m->samplePosition({0, 1, 0}, 0.3f));      // inside the wall
  // The answer is an empty path, not one that stops at the nearest reachable place.
  EXPECT_TRUE(m->calculatePath({0, 0, -6}, {40, 0, 40}).empty());  // goal off the mesh
}

TEST_F(NavMeshTest, TheSameGeometryBuildsOnceAndALoadedSceneFindsItCached) {
  auto build = [](Scene& s) {
    GameObject* o = s.create("Floor");
    o->transform().setPosition({0, -0.1f, 0});
    o->addComponent<NavMeshSource>()->size = {20, 0.2f, 20};
  };
  // A build left by an earlier test would upset the counts of 1 and 2 below.
  NavMeshBuilder::clearCache();
  engine.registerScene("Level", sceneFromCode(build));
  ASSERT_TRUE(engine.loadSceneNow("Level"));
  ASSERT_TRUE(nav->mesh());
  // The address serves as the identity of the build: a second build of equal content would live
  // elsewhere while the first is still cached.
  const NavMeshData* first = &nav->mesh()->data();
  EXPECT_EQ(NavMeshBuilder::cachedBuilds(), 1u);
  ASSERT_TRUE(engine.loadSceneNow("Level"));
  EXPECT_EQ(&nav->mesh()->data(), first);  // the cached build, not a new one
  EXPECT_EQ(NavMeshBuilder::cachedBuilds(), 1u);
  uint64_t hash = NavMeshBuilder::contentHash();
  box("Crate", {3, 0.5f, 3}, {1, 1, 1});
  // The hash changes as soon as the source is added, before any frame or build.
  EXPECT_NE(NavMeshBuilder::contentHash(), hash);
  frames(1);
  EXPECT_EQ(NavMeshBuilder::cachedBuilds(), 1u);  // nobody needs the new one yet
  ASSERT_TRUE(nav->mesh());
  // Asking for the mesh made the new build, and the old one stays in the cache beside it.
  EXPECT_EQ(NavMeshBuilder::cachedBuilds(), 2u);
}

TEST_F(NavMeshTest, TheScenesSurfaceSettingsShapeItsMesh) {
  floor();
  box("Wall", {0, 1, 0}, {8, 2, 1}, NavArea::Obstacle);
  frames(1);
  // The wall's face is at z = 0.5. A radius of 0.5 puts the mesh's edge near z = 1.0, so z = 1.2
  // is on it; the small reach of 0.05 keeps the query from snapping across the edge.
  ASSERT_TRUE(nav->mesh()->samplePosition({0, 0, 1.2f}, 0.05f));  // 0.7 from the wall: clear of 0.5
  GameObject* settings = make("NavSettings");
  settings->addComponent<NavMeshSurface>()->agentRadius = 1.0f;
  // The radius was written after the component was added, so Apply() is what passes it on.
  settings->getComponent<NavMeshSurface>()->Apply();
  frames(1);
  // The edge is now near z = 1.5, which is 0.3 from the point and beyond the reach of 0.05.
  EXPECT_FALSE(nav->mesh()->samplePosition({0, 0, 1.2f}, 0.05f));  // within a radius of 1
  settings->setActive(false);
  frames(1);
  EXPECT_TRUE(nav->mesh()->samplePosition({0, 0, 1.2f}, 0.05f));  // back to the defaults
}

// A scale of -1 on one axis reverses the winding of the triangles. Taken as they come, the floor's
// top would face down and count as a ceiling.
TEST_F(NavMeshTest, MirroredGeometryIsStillWalkable) {
  GameObject* o = make("Mirrored");
  // The object stays inactive until its scale, place and size are set, so the source is enabled
  // with its final values.
  o->setActive(false);
  o->transform().setLocalScale({-1, 1, 1});
  o->transform().setPosition({0, -0.1f, 0});
  o->addComponent<NavMeshSource>()->size = {10, 0.2f, 10};
  o->setActive(true);
  frames(1);
  ASSERT_TRUE(nav->mesh());
  EXPECT_TRUE(nav->mesh()->samplePosition({1, 0, 1}, 0.1f));
}

// A refused source gets the id 0, and each kind of bad input has its own message. The first call
// also passes a name, which the message must quote.
TEST_F(NavMeshTest, UnusableGeometryIsRefusedWithALine) {
  const vec3 p[3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  // With three positions the highest valid index is 2, so 7 would read beyond the array.
  const uint32_t past[3] = {0, 1, 7}, two[2] = {0, 1};
  const vec3 nan[3] = {{0, 0, 0}, {0, std::nanf(""), 1}, {1, 0, 0}};
  EXPECT_EQ(NavMeshBuilder::addTriangles(p, past, mat4(1.0f), NavArea::Walkable, "Rock"), 0u);
  EXPECT_EQ(NavMeshBuilder::addTriangles(p, two), 0u);
  // Zero is a multiple of 3, so an empty list passes that check and needs one of its own.
  EXPECT_EQ(NavMeshBuilder::addTriangles(p, std::span<const uint32_t>{}), 0u);
  const uint32_t ok[3] = {0, 1, 2};
  EXPECT_EQ(NavMeshBuilder::addTriangles(nan, ok), 0u);
  EXPECT_TRUE(loggedContains("Navigation geometry of 'Rock' ignored: index 7 is past the last position"));
  EXPECT_TRUE(loggedContains("the index count is not a multiple of 3"));
  EXPECT_TRUE(loggedContains("no triangles"));
  EXPECT_TRUE(loggedContains("a position is not finite"));
  // Refused geometry must leave nothing behind that a later build would pick up.
  EXPECT_EQ(NavMeshBuilder::sourceCount(), 0u);
}

TEST_F(NavMeshTest, NothingWalkableMeansNoMeshAndOneLine) {
  box("Block", {0, 1, 0}, {4, 2, 4}, NavArea::Obstacle);
  frames(3);
  // The result is a null mesh, not an empty one, so callers have to test the pointer.
  EXPECT_FALSE(nav->mesh());
  // Counted after three frames and a query, so a message repeated per frame would show.
  EXPECT_EQ(logCount("Navigation mesh not built: nothing is walkable"), 1);
  NavMeshAgent* a = agent("A", {0, 0, 0});
  frames(1);
  // With no mesh to walk on the destination is refused, and the distance reads 0 instead of
  // something left over.
  EXPECT_FALSE(a->setDestination({1, 0, 1}));
  EXPECT_EQ(a->remainingDistance(), 0.0f);
}

TEST(NavWithoutSystem, AgentsSaySo) {
  // Uses the plain engine fixture, since NavFixture would bring the navigation system whose
  // absence is tested.
  EngineFixture world;  // no navigation system added
  registerNav();
  GameObject* o = world.make("Loner");
  auto* a = o->addComponent<NavMeshAgent>();
  EXPECT_FALSE(a->setDestination({1, 0, 1}));
  EXPECT_EQ(a->remainingDistance(), 0.0f);
  EXPECT_TRUE(world.loggedContains("NavMeshAgent on 'Loner': it cannot move: there is no navigation system"));
}

// A source keeps the place it had when it was registered. Moving its object changes nothing in the
// mesh until Refresh() reads the transform again.
TEST_F(NavMeshTest, ASourceTakesItsObjectsPlaceAgainWhenRefreshed) {
  floor();
  GameObject* crate = box("Crate", {5, 1, 5}, {2, 2, 2}, NavArea::Obstacle);
  frames(1);
  // The crate stands on the floor from 4 to 6 in x and z, so the floor at its centre is more than
  // 0.3 from walkable ground.
  EXPECT_FALSE(nav->mesh()->samplePosition({5, 0, 5}, 0.3f));
  crate->transform().setPosition({-5, 1, -5});
  frames(1);
  EXPECT_FALSE(nav->mesh()->samplePosition({5, 0, 5}, 0.3f));  // static until refreshed
  crate->getComponent<NavMeshSource>()->Refresh();
  frames(1);
  EXPECT_TRUE(nav->mesh()->samplePosition({5, 0, 5}, 0.3f));
  EXPECT_FALSE(nav->mesh()->samplePosition({-5, 0, -5}, 0.3f));
}

TEST_F(NavMeshTest, BadSettingsFallBackToTheDefaults) {
  floor();
  NavMeshSettings bad;
  // Three kinds of bad number are tried. NaN is the awkward one: a check written as cellSize <= 0
  // lets it through, because ordered comparisons with NaN are false.
  bad.cellSize = std::nanf("");
  bad.agentHeight = -3.0f;
  bad.agentRadius = std::numeric_limits<float>::infinity();
  NavMeshBuilder::setSettings(bad);
  frames(1);
  ASSERT_TRUE(nav->mesh());
  EXPECT_TRUE(nav->mesh()->samplePosition({0, 0, 0}, 0.1f));
}

// The second level's floor is 6 above the first one's. A walker placed while the low mesh is still
// current would find no ground near it, so placing has to wait for the mesh of its own scene.
TEST_F(NavMeshTest, AgentsOfANewSceneWaitForItsMesh) {
  auto level = [](float height) {
    return sceneFromCode([height](Scene& s) {
      GameObject* floor = s.create("Floor");
      floor->transform().setPosition({0, height - 0.1f, 0});
      floor->addComponent<NavMeshSource>()->size = {20, 0.2f, 20};
      GameObject* walker = s.create("Walker");
      walker->transform().setPosition({3, height, 3});
      walker->addComponent<NavMeshAgent>();
    });
  };
  engine.registerScene("Low", level(0.0f));
  engine.registerScene("High", level(6.0f));
  ASSERT_TRUE(engine.loadSceneNow("Low"));
  ASSERT_TRUE(engine.loadSceneNow("High"));  // the low mesh is still there while it loads
  auto* a = engine.find("Walker")->getComponent<NavMeshAgent>();
  // No frame is run between the load and these checks.
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_NEAR(a->transform().position().y, 6.0f, 0.06f);
  // An empty log shows that the walker was not tried against the old mesh and reported as off it.
  EXPECT_TRUE(logged().empty());
}

TEST_F(NavMeshTest, ASceneWithoutAgentsBuildsNoMeshUntilAsked) {
  NavMeshBuilder::clearCache();
  floor();
  // The counter runs on across tests, so the checks are relative to its value here.
  const size_t before = NavMeshBuilder::meshesBuilt();
  frames(3);
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), before);
  EXPECT_EQ(NavMeshBuilder::cachedBuilds(), 0u);
  NavMeshAgent* a = agent("Walker", {2, 0, 2});
  // The agent's presence alone makes this frame build the mesh; nobody calls mesh() before the
  // count is checked.
  frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), before + 1);
  ASSERT_TRUE(nav->mesh());  // a query builds too; here it is already there
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), before + 1);
}

TEST_F(NavMeshTest, AQueryBuildsTheMeshOnTheSpot) {
  NavMeshBuilder::clearCache();
  floor();
  // Without an agent this frame leaves the mesh unbuilt, so mesh() below has to build it and
  // return it in one call.
  frames(1);
  ASSERT_TRUE(nav->mesh());
  EXPECT_TRUE(nav->mesh()->samplePosition({1, 0, 1}, 0.1f));
}

TEST_F(NavMeshTest, MeshesAreKeptInTheCacheFolderAndRebuiltWhenDamaged) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("orca_nav_cache_" + std::to_string(::getpid()));
  DiskCache::setDirectory(dir);
  NavMeshBuilder::clearCache();
  floor();
  const size_t built = NavMeshBuilder::meshesBuilt(), read = NavMeshBuilder::meshesRead();
  ASSERT_TRUE(NavMeshBuilder::build());
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), built + 1);
  // Drops the builds in memory but leaves the files, so the next build() has to read from disk:
  // meshesRead() grows by one and meshesBuilt() stays.
  NavMeshBuilder::clearCache();  // as a new run finds it
  auto again = NavMeshBuilder::build();
  ASSERT_TRUE(again);
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), built + 1);
  EXPECT_EQ(NavMeshBuilder::meshesRead(), read + 1);
  EXPECT_EQ(again->hash, NavMeshBuilder::contentHash());
  // Cuts the cached files to half their length, as an interrupted write might. The loader has to
  // notice, or it would hand out a broken mesh.
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
  // The build in memory would otherwise answer and the damaged file would not be opened.
  NavMeshBuilder::clearCache();
  auto rebuilt = NavMeshBuilder::build();
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(NavMeshBuilder::meshesBuilt(), built + 2);
  // The tiles from disk and the freshly built ones must be equal, so building has to give the same
  // result for the same input.
  EXPECT_EQ(rebuilt->tiles, again->tiles);
  // The directory is a process-wide setting, so it is taken back before the folder is deleted.
  DiskCache::setDirectory({});
  fs::remove_all(dir);
}

TEST_F(NavMeshTest, WithoutWaitingTheFramesGoOnWhileTheMeshBuilds) {
  // From here a build no longer holds up the frame that needs it, so an agent may live for some
  // frames without a mesh.
  nav->setWaitForBuilds(false);
  NavMeshBuilder::clearCache();
  floor();
  NavMeshAgent* a = agent("Walker", {2, 0, 2});
  // Accepted although there is no mesh yet. A mesh still being built is not the same as one that
  // cannot be built, where the call returns false.
  EXPECT_TRUE(a->setDestination({-5, 0, -5}));  // kept until it is placed
  // How many frames the build takes depends on the machine, so the loop is bounded by time, on a
  // clock that does not jump.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!a->isOnNavMesh() && std::chrono::steady_clock::now() < deadline) frames(1);
  ASSERT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(nav->building());
  frames(1);
  // The kept destination must have started a path; whether the search is already done by now does
  // not matter.
  EXPECT_TRUE(a->pathPending() || a->hasPath());
  EXPECT_NEAR(glm::distance(a->destination(), vec3(-5, 0, -5)), 0.0f, 0.1f);
  EXPECT_TRUE(logged().empty());
}

TEST(NavMeshFit, SettingsFollowTheAgentsSizes) {
  // The rows fit these rules: the cell is 0.4 of the radius, held between 0.05 and 0.5; the cell
  // height is half the cell; the climb is half of the third size, at most 0.4. For the second row
  // that gives 0.4 * 0.4 = 0.16, then 0.08, and 0.5 / 2 = 0.25. For the fourth, 3.0 * 0.4 = 1.2 is
  // cut to 0.5.
  struct Case {
    NavAgentSize agents;
    float radius, height, climb, cell, cellHeight;
  } cases[] = {
      {{0.5f, 2.0f, 2.0f}, 0.5f, 2.0f, 0.4f, 0.2f, 0.1f},    // the usual agent: the defaults
      {{0.4f, 0.5f, 0.5f}, 0.4f, 0.5f, 0.25f, 0.16f, 0.08f}, // a small one: finer cells, lower steps
      {{0.05f, 1.0f, 0.3f}, 0.05f, 1.0f, 0.15f, 0.05f, 0.025f},  // cells no finer than 5 cm
      {{3.0f, 4.0f, 4.0f}, 3.0f, 4.0f, 0.4f, 0.5f, 0.25f},   // nor coarser than half a metre
      {{NAN, -1.0f, 0.0f}, 0.5f, 2.0f, 0.4f, 0.2f, 0.1f},    // bad numbers take the defaults
  };
  for (const Case& c : cases) {
    // The rows share the lines of the checks, so a failure also prints the expected radius.
    SCOPED_TRACE(c.radius);
    NavMeshSettings s = NavMeshBuilder::fittedTo(c.agents);
    EXPECT_FLOAT_EQ(s.agentRadius, c.radius);
    EXPECT_FLOAT_EQ(s.agentHeight, c.height);
    EXPECT_FLOAT_EQ(s.agentClimb, c.climb);
    EXPECT_FLOAT_EQ(s.cellSize, c.cell);
    EXPECT_FLOAT_EQ(s.cellHeight, c.cellHeight);
  }
}

// Two crates 0.8 m apart: too narrow for the usual agent, room for a small one.
TEST_F(NavMeshTest, TheMeshIsFittedToTheAgentsPresentUnlessASurfaceSaysOtherwise) {
  floor();
  box("Left", {-2.4f, 1, 0}, {4, 2, 1}, NavArea::Obstacle);
  box("Right", {2.4f, 1, 0}, {4, 2, 1}, NavArea::Obstacle);
  // Straight through is 8 long, while going round a crate's outer end at x = 4.4 takes about 11.9.
  // A limit of 8.5 tells the two apart.
  auto straightThroughGap = [&] {
    auto path = nav->mesh()->calculatePath({0, 0, -4}, {0, 0, 4});
    return !path.empty() && glm::distance(path.back(), vec3(0, 0, 4)) < 0.1f && NavMesh::pathLength(path) < 8.5f;
  };
  NavMeshAgent* crab = agent("Crab", {0, 0, -4});
  crab->radius = 0.25f;
  crab->height = 0.5f;
  frames(1);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentRadius, 0.25f);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentClimb, 0.25f);
  // The radius is taken off both sides of the gap: 0.8 - 2 * 0.25 leaves a strip 0.3 wide.
  EXPECT_TRUE(straightThroughGap());
  agent("Diver", {0, 0, -5});  // radius 0.5, height 2: the widest and tallest now
  frames(1);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentRadius, 0.5f);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentHeight, 2.0f);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentClimb, 0.25f);  // the crab still climbs no higher
  // 0.8 - 2 * 0.5 is below zero, so the gap closes for the crab as well: both agents share one
  // mesh.
  EXPECT_FALSE(straightThroughGap());
  GameObject* surface = make("NavSettings");
  surface->addComponent<NavMeshSurface>()->agentRadius = 0.2f;
  surface->getComponent<NavMeshSurface>()->Apply();
  frames(1);
  // The surface's own radius wins although a wider agent is present.
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentRadius, 0.2f);
  EXPECT_TRUE(straightThroughGap());
  surface->setActive(false);
  frames(1);
  EXPECT_FLOAT_EQ(NavMeshBuilder::settings().agentRadius, 0.5f);  // the agents' fit again
}

// Tiles are built one by one, so a fault at their borders would show as a hole, a broken path or a
// detour.
TEST_F(NavMeshTest, ALargeFloorIsBuiltInTilesThatPathsCrossSeamlessly) {
  box("Floor", {0, -0.1f, 0}, {60, 0.2f, 60});
  box("Rock", {5, 1, 5}, {3, 2, 3}, NavArea::Obstacle);
  const NavMesh* m = nav->mesh();
  ASSERT_TRUE(m);
  EXPECT_GT(m->data().tiles.size(), 4u);
  auto path = m->calculatePath({-28, 0, -28}, {28, 0, 28});
  ASSERT_FALSE(path.empty());
  EXPECT_LT(glm::distance(path.back(), vec3(28, 0, 28)), 0.05f);
  // The straight line is about 79.2 long, and passing the rock on the diagonal adds roughly 0.2.
  // The allowance of 1 therefore leaves little room for kinks at the seams.
  EXPECT_LT(NavMesh::pathLength(path), glm::distance(vec3(-28, 0, -28), vec3(28, 0, 28)) + 1.0f);
  // The points at x = -29 and z = 29 are 1 from the floor's edge, inside the margin of one agent
  // radius.
  for (vec3 p : {vec3(-29, 0, 0), vec3(0, 0, 29), vec3(12.9f, 0, 12.9f), vec3(25.6f, 0, -3)}) {
    auto on = m->samplePosition(p, 0.2f);  // everywhere on the floor, seams included
    EXPECT_TRUE(on) << p.x << ", " << p.z;
  }
}

TEST_F(NavMeshTest, TheMeshCoversTheWalkableFacesNotEverythingInTheScene) {
  floor();
  box("Reef", {0, 2, 80}, {200, 4, 2}, NavArea::Obstacle);      // far beyond the floor
  const vec3 cliff[] = {{-60, -40, -100}, {-60, 0, -100}, {-60, 0, 100}, {-60, -40, 100}};  // a sheer face
  // Both windings of the two triangles, so the face is solid from either side and cannot be passed
  // over for facing away.
  const uint32_t faces[] = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
  NavSourceId id = NavMeshBuilder::addTriangles(cliff, faces);
  ASSERT_NE(id, 0u);
  const NavMesh* m = nav->mesh();
  // These triangles belong to no object that would take them out again. The checks go on with m,
  // since asking for the mesh anew could give one built without the cliff.
  NavMeshBuilder::remove(id);
  ASSERT_TRUE(m);
  const NavMeshData& d = m->data();
  // Had the reef or the cliff counted, the bounds would reach x = 100, x = -60, z = 81 and y =
  // -40.
  EXPECT_LT(d.boundsMax.x, 12.0f);
  EXPECT_GT(d.boundsMin.x, -12.0f);
  EXPECT_LT(d.boundsMax.z, 12.0f);
  EXPECT_GT(d.boundsMin.y, -2.0f);
}

// With an agent present the mesh covers only the ground around it. A goal farther off has to widen
// the mesh first, and setDestination accepts it before that has happened.
TEST_F(NavMeshTest, AnAgentSentBeyondTheMeshesReachGrowsItAndGoes) {
  box("Causeway", {0, -0.1f, 0}, {140, 0.2f, 6});
  NavMeshAgent* a = agent("Walker", {-65, 0, 0});
  frames(1);
  ASSERT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(nav->mesh()->samplePosition({65, 0, 0}, 0.5f));  // only the ground near it at first
  ASSERT_TRUE(a->setDestination({65, 0, 0}));
  frames(2);
  EXPECT_TRUE(nav->mesh()->samplePosition({65, 0, 0}, 0.5f));
  EXPECT_TRUE(a->hasPath());
  // From x = -65 to 65 is 130 in a straight line; the tolerance also covers what the walker walks
  // in these frames.
  EXPECT_NEAR(a->remainingDistance(), 130.0f, 1.5f);
  EXPECT_EQ(logCount("not near the navigation mesh"), 0);
}
