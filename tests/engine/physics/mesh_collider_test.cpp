/*
 * Checks mesh colliders that get their triangles by name from a source function, or directly from
 * code. The fixture installs a source that counts look-ups, and rays cast downwards show where
 * there is ground. The name is read when a collider is enabled, so the tests switch colliders off
 * and on to make a change count. The last two tests cover the triangle trees behind the colliders:
 * sharing them in memory, and reading them back from the cache folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/disk_cache.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;

namespace {

// A flat square at y = 0 made of two triangles, both wound to face up, towards the rays cast from
// above.
TriangleMesh quad(float half) {
  return {{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, {0, 2, 1, 0, 3, 2}};
}

// Mesh colliders that name their mesh, over a source that knows "Floor" (a 20 m square) and
// "Mat" (a 1 m one) and counts the look-ups.
struct NamedMeshes : ::testing::Test, orca::testing::PhysicsFixture {
  // Look-ups per name. Reading a missing name with [] would add it with 0, so the test that
  // expects an empty map does not read from it first.
  std::map<std::string, int> lookups;
  NamedMeshes() {
    // The source is shared by all mesh colliders and holds a pointer to this fixture. A name it
    // does not know gives null together with the reason in error.
    MeshCollider::setMeshSource([this](const std::string& name, std::string& error) -> std::shared_ptr<const TriangleMesh> {
      ++lookups[name];
      if (name == "Floor") return std::make_shared<TriangleMesh>(quad(10));
      if (name == "Mat") return std::make_shared<TriangleMesh>(quad(0.5f));
      error = "no mesh named '" + name + "'";
      return nullptr;
    });
  }
  // Runs before the base fixtures are torn down. Left in place, the source would point to a
  // fixture that no longer exists.
  ~NamedMeshes() override { MeshCollider::setMeshSource(nullptr); }

  // A collider named before it is enabled, as a scene file gives it.
  MeshCollider* ground(const std::string& name, const std::string& mesh, vec3 at = {0, 0, 0}) {
    GameObject* o = make(name);
    // Enabling is what starts the look-up, so the object stays inactive until its name and place
    // are set.
    o->setActive(false);
    o->transform().setPosition(at);
    auto* c = o->addComponent<MeshCollider>();
    c->mesh = mesh;
    o->setActive(true);
    return c;
  }
  // Casts from 5 above the point straight down; a hit at any height below counts.
  bool groundBelow(vec3 at) { return Physics::raycast(at + vec3(0, 5, 0), {0, -1, 0}).has_value(); }
};

}  // namespace

TEST_F(NamedMeshes, TheNamedMeshIsLookedUpOnEnableAndTakesPart) {
  MeshCollider* c = ground("ground", "Floor");
  ASSERT_NE(c->triangles(), nullptr);
  EXPECT_EQ(c->triangles()->triangleCount(), 2u);
  EXPECT_TRUE(groundBelow({8, 0, -8}));
  c->gameObject().setActive(false);
  // Enabled again under an unchanged name, the collider reuses the triangles it has.
  c->gameObject().setActive(true);
  EXPECT_EQ(lookups["Floor"], 1) << "the same name is not looked up again";
  EXPECT_TRUE(groundBelow({8, 0, -8}));
}

TEST_F(NamedMeshes, ANameChangedWhileEnabledTakesEffectAtTheNextEnable) {
  MeshCollider* c = ground("ground", "Floor");
  c->mesh = "Mat";
  EXPECT_TRUE(groundBelow({8, 0, 0})) << "still the floor";
  c->setEnabled(false);
  c->setEnabled(true);
  // The floor reaches 10 from its centre and the mat 0.5, so a point at x = 8 tells them apart.
  EXPECT_FALSE(groundBelow({8, 0, 0}));
  EXPECT_TRUE(groundBelow({0, 0, 0}));
}

TEST_F(NamedMeshes, AMeshThatCannotBeFoundIsLoggedOnceAndTakesNoPart) {
  MeshCollider* c = ground("rock", "Rokc");
  c->setEnabled(false);
  // A second enable would repeat the message if the failed name were not remembered.
  c->setEnabled(true);
  EXPECT_EQ(c->triangles(), nullptr);
  EXPECT_FALSE(groundBelow({0, 0, 0}));
  auto lines = logged();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "MeshCollider on 'rock': mesh 'Rokc': no mesh named 'Rokc'"), 1);
}

TEST_F(NamedMeshes, WithoutASourceTheNameIsReported) {
  // Takes away the source that the fixture's constructor has set.
  MeshCollider::setMeshSource(nullptr);
  ground("ground", "Floor");
  EXPECT_TRUE(loggedContains("MeshCollider on 'ground': mesh 'Floor': no mesh source is set up"));
}

// A collider with triangles from setMesh() and no name must not ask the source on enable, which
// could replace or drop its triangles.
TEST_F(NamedMeshes, TrianglesFromCodeAreLeftAlone) {
  auto* c = make("ground")->addComponent<MeshCollider>();
  ASSERT_TRUE(c->setMesh(quad(0.5f)));
  c->setEnabled(false);
  c->setEnabled(true);
  EXPECT_TRUE(lookups.empty());
  EXPECT_TRUE(groundBelow({0, 0, 0}));
}

TEST_F(NamedMeshes, ACopyLooksUpItsOwnMeshAndIsGroundWhereItIs) {
  MeshCollider* original = ground("ground", "Mat");
  engine.instantiate(original->gameObject(), {5, 0, 0}, quat(1, 0, 0, 0));
  // One look-up for the original and one for the copy, which does not take over the original's
  // result.
  EXPECT_EQ(lookups["Mat"], 2);
  EXPECT_TRUE(groundBelow({5, 0, 0}));
}

// Copies of one mesh share a single triangle tree: it must outlive the collider that made it,
// and a mesh with other triangles must not be given it.
TEST_F(NamedMeshes, CollidersOfTheSameTrianglesShareATreeThatOutlivesEachOfThem) {
  MeshCollider* first = ground("first", "Floor");
  MeshCollider* second = ground("second", "Floor", {40, 0, 0});
  ground("small", "Mat", {-40, 0, 0});
  ASSERT_NE(first->triangles(), second->triangles()) << "each collider has its own copy";
  engine.destroy(&first->gameObject());
  // The destroyed object is gone after this frame. The second collider must still answer although
  // the first, which came before it with the same triangles, no longer exists.
  frames(1);
  EXPECT_FALSE(groundBelow({8, 0, 0}));
  EXPECT_TRUE(groundBelow({48, 0, 8}));
  EXPECT_TRUE(groundBelow({-40, 0, 0}));
  // Given the floor's tree by mistake, the mat would reach from x = -50 to -30 and be hit here.
  EXPECT_FALSE(groundBelow({-42, 0, 0})) << "the small mat keeps its own size";
  second->gameObject().transform().setLocalScale({0.1f, 1, 0.1f});
  // Off and on again to take up the new scale: 10 * 0.1 = 1, so the ground now runs from x = 39 to
  // 41.
  second->setEnabled(false);
  second->setEnabled(true);
  EXPECT_TRUE(groundBelow({40.9f, 0, 0}));
  EXPECT_FALSE(groundBelow({42, 0, 0})) << "scaled on its own";
}

// A mesh's triangle tree kept in the cache folder is read back by the next run (here: once the
// trees in memory are let go) and finds the same ground as the tree built afresh.
TEST_F(NamedMeshes, ATreeReadBackFromTheCacheFolderFindsTheSameGround) {
  const auto dir = std::filesystem::temp_directory_path() / ("orca_mesh_tree_" + std::to_string(::getpid()));
  DiskCache::setDirectory(dir);
  // A grid of 9 by 9 points, 2 apart, from -8 to 8. Its uneven heights make a wrong triangle show
  // in the results.
  auto hills = std::make_shared<TriangleMesh>();
  for (int z = 0; z <= 8; ++z)
    for (int x = 0; x <= 8; ++x)
      hills->positions.push_back({x * 2.0f - 8, std::sin(x * 0.7f) + std::cos(z * 0.9f), z * 2.0f - 8});
  for (uint32_t z = 0; z < 8; ++z)
    for (uint32_t x = 0; x < 8; ++x) {
      // The near corner of a cell. The next point in x is i + 1 and the one in the next row i + 9,
      // as a row holds 9 points.
      const uint32_t i = z * 9 + x;
      hills->indices.insert(hills->indices.end(), {i, i + 9, i + 1, i + 1, i + 9, i + 10});
    }
  MeshCollider::setMeshSource([&](const std::string&, std::string&) { return hills; });
  auto heights = [&] {
    std::vector<float> h;
    for (float x = -7.5f; x < 8; x += 1.25f)
      for (float z = -7.5f; z < 8; z += 2.5f)
        if (auto hit = Physics::raycast({x, 10, z}, {0, -1, 0})) h.push_back(hit->point.y);
    return h;
  };
  // Makes sure the first tree is built here and not left over from an earlier test.
  MeshCollider::forgetKeptTrees();
  MeshCollider* built = ground("built", "Hills");
  const std::vector<float> expected = heights();
  // 13 values of x times 7 of z. Misses are not stored, so the full count shows that all the rays
  // hit.
  ASSERT_EQ(expected.size(), 91u);
  engine.destroy(&built->gameObject());
  frames(1);
  // The collider goes first and the kept trees after it, so nothing in memory can serve the next
  // collider or answer its rays.
  MeshCollider::forgetKeptTrees();
  ASSERT_TRUE(std::filesystem::exists(dir));
  ground("read back", "Hills");
  // Compared without tolerance: the tree read back must lead to exactly the same hits.
  EXPECT_EQ(heights(), expected);
  MeshCollider::forgetKeptTrees();
  // The directory applies to the whole process, so it is reset before the folder is removed.
  DiskCache::setDirectory({});
  std::filesystem::remove_all(dir);
}
