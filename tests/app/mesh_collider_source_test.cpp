/*
 * Checks how a mesh name becomes collision triangles, first by calling the lookup directly and
 * then through a scene file. Both tests run on an engine set up headless from the real content
 * folder. A name that gives no triangles has to be reported in words, in the error string or in
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/engine_setup.hpp"
#include "app/mesh_collider_source.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_files.hpp"
#include "tests/support/testing.hpp"
#include "orca_content_dir.hpp"

using namespace orca;

namespace {

// An engine set up as the game's, headless.
struct GameEngine : orca::testing::EngineFixture {
  GameEngine() {
    app::Options o;
    o.headless = true;
    o.contentDir = ORCA_CONTENT_DIR;
    o.dataDir = ":memory:";
    app::setupEngine(engine, o);
  }
  // Loads a scene from text and makes it the running one; false (with the errors) when it
  // does not load.
  ::testing::AssertionResult run(const char* text) {
    auto scene = std::make_unique<Scene>("Rocks");
    LoadErrors errors;
    if (!loadSceneText(text, "rocks.yaml", *scene, errors))
      return ::testing::AssertionFailure() << errors.front().str();
    engine.activateScene(std::move(scene));
    return ::testing::AssertionSuccess();
  }
};

}  // namespace

TEST(RenderMeshTriangles, AMeshAssetGivesAllItsTrianglesAndAnythingElseSaysWhy) {
  GameEngine g;
  // A registered mesh with a name and nothing else, for the case of no triangles.
  Assets::add([] {
    auto blank = std::make_shared<Mesh>();
    blank->name = "Blank";
    return blank;
  }());
  LoadErrors errors;
  // The unknown shape does not fail the load; it comes out only when the mesh is asked for, as the
  // Broken case expects.
  ASSERT_TRUE(Assets::loadText("- kind: mesh\n  name: Broken\n  parameters: {shape: blob}\n", "broken.yaml", errors));
  struct Case {
    const char* name;
    size_t triangles;  // 0: none, with the error
    const char* error;
  } cases[] = {
      {"Cube", 12, ""},
      {"Nope", 0, "no mesh asset named 'Nope'"},
      {"Blank", 0, "the mesh has no triangles"},
      {"Broken", 0, "the mesh could not be made (its definition has errors)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto t = app::renderMeshTriangles(c.name, error);
    EXPECT_EQ(error, c.error);
    // No result counts as zero triangles; a cube has 6 faces of 2, so 12.
    EXPECT_EQ(t ? t->triangleCount() : 0u, c.triangles);
    if (t) {
      EXPECT_EQ(t->validate(), "");
    }
  }
  Assets::forgetFiles();
}

TEST(RenderMeshTriangles, AMeshColliderInASceneFileIsGroundOfItsNamedMesh) {
  GameEngine g;
  ASSERT_TRUE(g.run(R"(objects:
  - name: Rock
    transform: {position: [0, 0, 0], scale: [4, 1, 4]}
    components: [{class: MeshCollider, mesh: Cube}]
  - name: Pebble
    transform: {position: [10, 0, 0]}
    components: [{class: MeshCollider, mesh: Pebble}]
)"));
  // The rock is 4 wide, so it reaches x = 2 and the ray at 1.5 hits it; a cube left unscaled would
  // end at 0.5 and be missed. Its top is at 0.5, so from height 5 the distance is 4.5.
  auto hit = Physics::raycast({1.5f, 5, 1.5f}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Rock");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f) << "the top of a unit cube";
  // The pebble names a mesh that does not exist, so there is nothing to hit.
  EXPECT_FALSE(Physics::raycast({10, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(g.loggedContains("MeshCollider on 'Pebble': mesh 'Pebble': no mesh asset named 'Pebble'"));
}
