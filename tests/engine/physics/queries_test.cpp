/*
 * Checks what the static Physics queries return for small scenes: rays, sphere overlaps, bounds,
 * mesh ground, debug lines and the hooks that announce static solids. Each test places colliders,
 * asks a question and compares the answer with distances worked out from the box and sphere sizes.
 * Refused input is checked twice, by the empty result and by the logged reason. Many queries run
 * before any step, so colliders must be findable as soon as they are added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/physics/mesh_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

using namespace orca;

namespace {

struct Queries : ::testing::Test, orca::testing::PhysicsFixture {
  // The layer is changed after the collider was added, so a query has to go by the object's
  // present layer.
  BoxCollider* on(BoxCollider* c, int layer) {
    c->gameObject().layer = layer;
    return c;
  }
};

// Along +x from the origin: "hidden" (layer 2, which default masks leave out) at 1,
// "near" (layer 8) at 2, "middle" (a trigger on layer 9) at 4, "far" (layer 0) at 6.
struct RayCase {
  const char* name;
  // Bit n admits layer n, so 1 << 8 would admit "near" alone and 0 admits nothing.
  int mask;
  bool triggers;
  float maxDistance;
  const char* hit;  // null: nothing
  // Measured to the surface, not the centre: "near" is 1 wide and centred at 2, so its face is at
  // 1.5.
  float distance;
};

class Rays : public Queries, public ::testing::WithParamInterface<RayCase> {};

}  // namespace

TEST_P(Rays, TheFirstColliderOnTheMaskWithinReach) {
  const RayCase& p = GetParam();
  on(box("hidden", {1, 0, 0}, {0.2f, 1, 1}), 2);
  on(box("near", {2, 0, 0}, {1, 1, 1}), 8);
  on(box("middle", {4, 0, 0}, {1, 1, 1}, true), 9);
  on(box("far", {6, 0, 0}, {1, 1, 1}), 0);
  auto hit = Physics::raycast({0, 0, 0}, {1, 0, 0}, p.maxDistance, p.mask, p.triggers);
  if (!p.hit) {
    // The streamed name is evaluated only if the check fails, that is when there is a hit, so an
    // empty result is not dereferenced here.
    EXPECT_FALSE(hit.has_value()) << hit->collider->gameObject().name;
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name, p.hit);
  EXPECT_NEAR(hit->distance, p.distance, 1e-3f);
  // The ray starts at the origin along +x, so the x of the hit point equals the distance. The
  // normal points back towards the start.
  EXPECT_NEAR(hit->point.x, p.distance, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

// Layer 8 is missing, so "near" is passed over and the trigger "middle" comes first; with triggers
// left out the ray goes on to "far".
constexpr int kBits9and0 = (1 << 9) | 1;
// The two lengths 1.4 and 1.6 lie on either side of the face at 1.5. The last argument turns each
// case's name into the test's suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, Rays,
    ::testing::Values(RayCase{"DefaultMask", Physics::kDefaultRaycastLayers, true, Physics::kInfinity, "near", 1.5f},
                      RayCase{"AllLayers", Physics::kAllLayers, true, Physics::kInfinity, "hidden", 0.9f},
                      RayCase{"TriggersCount", kBits9and0, true, Physics::kInfinity, "middle", 3.5f},
                      RayCase{"TriggersLeftOut", kBits9and0, false, Physics::kInfinity, "far", 5.5f},
                      RayCase{"OneLayer", 1, true, Physics::kInfinity, "far", 5.5f},
                      RayCase{"NoLayers", 0, true, Physics::kInfinity, nullptr, 0},
                      RayCase{"TooShort", Physics::kDefaultRaycastLayers, true, 1.4f, nullptr, 0},
                      RayCase{"JustLongEnough", Physics::kDefaultRaycastLayers, true, 1.6f, "near", 1.5f},
                      RayCase{"ZeroLength", Physics::kAllLayers, true, 0.0f, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, ARayFromInsideAColliderSeesOnlyWhatIsBeyondIt) {
  box("around", {0, 0, 0}, {2, 2, 2});
  collider<SphereCollider>("ahead", {0, 0, 5})->radius = 1;
  // The direction has length 2, yet the expected distance is 4 (5 - 1) in world units, so the
  // direction's length must not scale the result. The walls of the box around the start, 1 away,
  // are not reported.
  auto hit = Physics::raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "ahead");
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(Queries, ARayNamesTheChildColliderOfABody) {
  GameObject* boat = make("boat");
  boat->transform().setPosition({0, 0, 10});
  Rigidbody* rb = boat->addComponent<Rigidbody>();
  rb->useGravity = false;
  collider<BoxCollider>("bow", {0, 0, 9}, false, &boat->transform());
  collider<BoxCollider>("stern", {0, 0, 11}, false, &boat->transform());
  // Coming from z = 20 the ray meets the stern first, at 11.5, hence 8.5. The hit names the child
  // that was struck, while rigidbody() gives the parent's body.
  auto hit = Physics::raycast({0, 0, 20}, {0, 0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "stern");
  EXPECT_EQ(hit->rigidbody(), rb);
  EXPECT_EQ(&hit->transform(), &hit->collider->transform());
  EXPECT_NEAR(hit->distance, 8.5f, 1e-3f);
}

TEST_F(Queries, AnEndlessRayReachesFarThings) {
  box("distant", {0, 0, 800}, {1, 1, 1});
  auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The near face is at 800 - 0.5. The tolerance is wider than elsewhere because floats are
  // coarser at this size.
  EXPECT_NEAR(hit->distance, 799.5f, 0.01f);
}

TEST_F(Queries, ARayWithBadNumbersIsRefusedWithAReason) {
  box("target", {0, 0, 2}, {1, 1, 1});
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics::raycast({nan, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(loggedContains("Physics.raycast: origin, direction and distance must be finite numbers"));
  // A zero direction has finite numbers but cannot be normalised, so the result must be empty as
  // well.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no hit";
}

namespace {

// A boat (body) whose two hull boxes both lie inside the sphere, a floor that touches it
// along a face, a trigger, an object on layer 9, and one out of reach.
struct OverlapCase {
  const char* name;
  int mask;
  bool triggers;
  std::set<std::string> found;
};

class Overlaps : public Queries, public ::testing::WithParamInterface<OverlapCase> {};

}  // namespace

TEST_P(Overlaps, EachColliderOnceAndOnlyThoseAsked) {
  const OverlapCase& p = GetParam();
  GameObject* boat = make("boat");
  boat->addComponent<Rigidbody>()->useGravity = false;
  collider<BoxCollider>("bow", {0.5f, 0, 0}, false, &boat->transform())->size = {0.5f, 0.5f, 0.5f};
  collider<BoxCollider>("stern", {-0.5f, 0, 0}, false, &boat->transform())->size = {0.5f, 0.5f, 0.5f};
  // Its top is at y = -1, inside the radius of 1.2, though its centre at -1.5 is outside: the
  // overlap goes by shape, not by centre. "away" begins at x = 4.5 and is never found.
  box("floor", {0, -1.5f, 0}, {10, 1, 10});
  box("zone", {0, 1, 0}, {1, 1, 1}, true);
  on(box("buoy", {0, 0, 1}, {1, 1, 1}), 9);
  box("away", {5, 0, 0}, {1, 1, 1});
  auto found = Physics::overlapSphere({0, 0, 0}, 1.2f, p.mask, p.triggers);
  std::set<std::string> names;
  for (Collider* c : found) names.insert(c->gameObject().name);
  EXPECT_EQ(names, p.found);
  // The set folds repeated names together, so a collider returned twice makes the two sizes
  // differ. This works because every object here has its own name and one collider.
  EXPECT_EQ(found.size(), names.size()) << "no collider twice";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Overlaps,
    ::testing::Values(OverlapCase{"Everything", Physics::kAllLayers, true, {"bow", "stern", "floor", "zone", "buoy"}},
                      OverlapCase{"NoTriggers", Physics::kAllLayers, false, {"bow", "stern", "floor", "buoy"}},
                      OverlapCase{"DefaultLayerOnly", 1, true, {"bow", "stern", "floor", "zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, BadOverlapAndFilterArgumentsAreReported) {
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, -1).empty());
  EXPECT_TRUE(loggedContains("Physics.overlapSphere: centre and radius must be finite"));
  Physics::ignoreCollision(nullptr, box("x", {0, 0, 0}, {1, 1, 1}));
  EXPECT_TRUE(loggedContains("Physics.ignoreCollision: collider a is none"));
  Physics::ignoreLayerCollision(3, 40);
  EXPECT_TRUE(loggedContains("Physics.ignoreLayerCollision: layer 40 is outside 0..31"));
  Physics::ignoreLayerCollision(3, 4);
  // Set as (3, 4) and asked as (4, 3), since the order of the layers must not matter. Layer 3
  // against itself stays unaffected.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(4, 3));
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 3));
}

TEST_F(Queries, AShapeWithUnusableSizesTakesNoPartAndSaysWhy) {
  box("broken", {0, 0, 2}, {1, -1, 1});
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(
      loggedContains("BoxCollider on 'broken': size (1.000000, -1.000000, 1.000000) is not a usable size; "
                     "it takes no part in physics"));
}

TEST_F(Queries, BoundsFollowTurnAndScale) {
  BoxCollider* b = box("crate", {1, 2, 3}, {2, 1, 4});
  b->transform().setRotation(math::angleAxis(90, {0, 1, 0}));
  b->transform().setLocalScale({1, 2, 1});
  // Scaling makes the size (2, 2, 4), and the quarter turn about y swaps x and z, which gives (4,
  // 2, 2). The centre stays where the object is.
  Aabb a = b->bounds();
  EXPECT_NEAR(a.center().x, 1, 1e-3f);
  EXPECT_NEAR(a.size().x, 4, 1e-3f);
  EXPECT_NEAR(a.size().y, 2, 1e-3f);
  EXPECT_NEAR(a.size().z, 2, 1e-3f);
}

namespace {

// A flat square at y = 0 made of two triangles that share the diagonal from corner 0 to corner 2.
// Both are wound the same way, with (b - a) x (c - a) pointing up.
TriangleMesh quad(float half) {
  return {{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, {0, 2, 1, 0, 3, 2}};
}

}  // namespace

TEST_F(Queries, AMeshColliderIsGroundForRaysAndBodies) {
  GameObject* ground = make("ground");
  ASSERT_TRUE(ground->addComponent<MeshCollider>()->setMesh(quad(10)));
  // The ray comes down at x = z = 3, right on the diagonal shared by both triangles, so a gap
  // along that edge would show as a miss.
  auto hit = Physics::raycast({3, 5, 3}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  EXPECT_NEAR(std::abs(hit->normal.y), 1.0f, 1e-3f);
  BoxCollider* crate = box("crate", {0, 2, 0}, {1, 1, 1});
  body(crate, false);
  seconds(2.0, kStep);
  // The crate is 1 high, so at rest on the plane its centre is at 0.5.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(Queries, BadTriangleDataIsRefusedNamingTheFault) {
  auto* mesh = make("ground")->addComponent<MeshCollider>();
  TriangleMesh bad = quad(1);
  // The square has vertices 0 to 3, so 9 is out of range.
  bad.indices[4] = 9;
  EXPECT_FALSE(mesh->setMesh(bad));
  EXPECT_TRUE(loggedContains("MeshCollider on 'ground': mesh refused: index 4 refers to vertex 9 of 4"));
  // Five indices remain and the bad one is still among them; the uneven count must be named even
  // so. No mesh was ever accepted, so triangles() stays null.
  bad.indices.pop_back();
  EXPECT_FALSE(mesh->setMesh(bad));
  EXPECT_TRUE(loggedContains("its index count 5 is not a multiple of 3"));
  EXPECT_EQ(mesh->triangles(), nullptr);
}

TEST_F(Queries, TheDebugViewListsCollidersAndThisFramesRays) {
  box("crate", {0, 0, 3}, {1, 1, 1});
  EXPECT_TRUE(Physics::debugLines().empty()) << "off by default";
  Physics::toggleDebugView();
  ASSERT_TRUE(Physics::debugView());
  // Counted before the ray is cast, so that the ray accounts for exactly one line more and the
  // count can be compared again after the next frame.
  size_t outlines = Physics::debugLines().size();
  EXPECT_GE(outlines, 12u) << "a box has twelve edges";
  Physics::raycast({0, 0, 0}, {0, 0, 1});
  auto lines = Physics::debugLines();
  ASSERT_EQ(lines.size(), outlines + 1);
  EXPECT_NEAR(lines.back().to.z, 2.5f, 1e-3f) << "the ray ends at its hit";
  steps(1);
  EXPECT_EQ(Physics::debugLines().size(), outlines) << "rays last one frame";
}

TEST(PhysicsWithoutWorld, QueriesFindNothingAndSaySo) {
  // The plain engine fixture is used because PhysicsFixture would create a world. Components must
  // still be usable and frames must still run without one.
  orca::testing::EngineFixture f;
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(f.loggedContains("Physics.raycast: this engine has no physics world"));
  auto* c = f.make("lonely")->addComponent<BoxCollider>();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  f.frames(3);
}

TEST_F(Queries, SolidStaticCollidersAreAnnouncedAsLevelGeometry) {
  std::map<uint64_t, std::string> live;
  uint64_t next = 0;
  box("rock", {0, 0, 0}, {2, 1, 3});
  // The first hook returns an id for the solid it is given, and the second receives that id when
  // the solid goes. Ids start at 1 here, and the rock is announced during this call, before any
  // step.
  world.setStaticSolidHooks(
      [&](const PhysicsWorld::StaticSolid& s) {
        live[++next] = s.collider->gameObject().name + " " + std::to_string(s.shape.size.z);
        return next;
      },
      [&](uint64_t id) { live.erase(id); });
  EXPECT_EQ(live, (std::map<uint64_t, std::string>{{1, "rock 3.000000"}})) << "those already there too";
  box("zone", {5, 0, 0}, {1, 1, 1}, true);
  BoxCollider* crate = box("crate", {9, 0, 0}, {1, 1, 1});
  steps(1);
  ASSERT_EQ(live.size(), 2u) << "triggers are not level geometry";
  body(crate, false);
  // Adding a body withdraws the crate at once, without a step. The destroyed rock below needs a
  // frame first.
  EXPECT_EQ(live.size(), 1u) << "nor is a collider with a body";
  engine.destroy(EngineFixture::engine.find("rock"));
  steps(1);
  EXPECT_TRUE(live.empty());
  // The hooks hold references to the local map and counter, which end before the fixture's world
  // does, so they are removed here.
  world.setStaticSolidHooks(nullptr, nullptr);
}
