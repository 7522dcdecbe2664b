/*
 * Builds the orca and fish meshes in code, loads the real assets and templates from the content
 * folder, and checks that shape, colour, placement and animation data agree. Two helpers read a
 * mesh's raw arrays to count badly turned faces and faces of a given colour. The mesh tests call
 * the generators directly. The loading tests go through the static Assets and Templates stores,
 * which outlive a single test, so the fixture's destructor empties both.
 */
#include <string>

#include "engine/anim/animator_controller.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"
#include "game/creatures/creature_mesh.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"
#include "orca_content_dir.hpp"

using namespace orca;
using namespace game::art;

namespace {

// A std::string rather than the bare macro, so that the tests can append "/assets" and
// "/templates" with +.
const std::string kContent = ORCA_CONTENT_DIR;

// Faces whose normal points back towards the middle of the part: inside out.
int facesInsideOut(const Mesh& m) {
  // The middle is the plain mean of the vertices. The test of each face is sound only for parts
  // whose surface faces away from that one point, which is roughly true of convex shapes.
  vec3 middle(0);
  for (vec3 p : m.positions()) middle += p;
  middle /= static_cast<float>(m.vertexCount());
  int bad = 0;
  const auto& idx = m.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    vec3 a = m.positions()[idx[i]], b = m.positions()[idx[i + 1]], c = m.positions()[idx[i + 2]];
    // The winding decides the normal: counter-clockwise seen from outside points it outwards.
    // Stored normals are not consulted. A face with no area gives a dot product of 0 and is not
    // counted.
    vec3 n = glm::cross(b - a, c - a);
    bad += glm::dot(n, (a + b + c) / 3.0f - middle) < 0;
  }
  return bad;
}

int facesColoured(const Mesh& m, Color c) {
  int n = 0;
  // Only the first corner of each three is read, so this counts faces only if no vertices are
  // shared between triangles: 12 colours stand for 4 faces.
  for (size_t i = 0; i < m.colors().size(); i += 3) n += m.colors()[i] == c;
  return n;
}

struct ArtTest : game::testing::CreaturesFixture {
  // Runs before the base fixture takes the engine down, so templates go while the engine still
  // exists.
  ~ArtTest() override {
    Templates::clear();
    Assets::forgetFiles();
  }
};

TEST_F(ArtTest, EveryOrcaPartIsAClosedLowPolyShapeFacingOutwards) {
  for (OrcaPart p : {OrcaPart::Body, OrcaPart::Tail, OrcaPart::Flukes, OrcaPart::Dorsal, OrcaPart::FinL,
                     OrcaPart::FinR, OrcaPart::Jaw}) {
    SCOPED_TRACE(static_cast<int>(p));
    auto mesh = orcaMesh(p, 3.0f);
    // validate() answers with a text, and an empty one means that it found nothing wrong.
    EXPECT_EQ(mesh->validate(), "");
    // The lower bound also keeps the next check honest, since a mesh without triangles would have
    // no face inside out.
    EXPECT_GE(mesh->triangleCount(), 6u);
    EXPECT_LT(mesh->triangleCount(), 2000u);
    EXPECT_EQ(facesInsideOut(*mesh), 0);
  }
}

TEST_F(ArtTest, OrcaBodyWearsTheBlackAndWhitePattern) {
  auto body = orcaMesh(OrcaPart::Body, 3.0f);
  int black = facesColoured(*body, kOrcaBlack), white = facesColoured(*body, kOrcaWhite);
  EXPECT_GT(black, white);
  EXPECT_GT(white, 20);
  EXPECT_GT(facesColoured(*body, kOrcaSaddle), 0);
  // White lies below the middle (belly, chin) or on the sides (eye patches), never on the back.
  for (size_t i = 0; i < body->colors().size(); i += 3) {
    if (!(body->colors()[i] == kOrcaWhite)) continue;
    vec3 n = body->normals()[i];
    // For a normal of length 1, a y of 0.9 lies about 26 degrees from straight up, so white may
    // sit on a slope but not on a nearly level back.
    EXPECT_LT(n.y, 0.9f);
  }
}

TEST_F(ArtTest, FishOfEveryShapeInTheirColours) {
  // Pure red, green and blue cannot be mistaken for one another when the faces are counted.
  FishColours c{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (FishShape s : {FishShape::Slim, FishShape::Round, FishShape::Tall}) {
    SCOPED_TRACE(static_cast<int>(s));
    auto body = fishMesh(FishPart::Body, s, 0.5f, c);
    auto tail = fishMesh(FishPart::Tail, s, 0.5f, c);
    EXPECT_EQ(body->validate(), "");
    EXPECT_EQ(tail->validate(), "");
    EXPECT_GT(facesColoured(*body, c.back), 0);
    EXPECT_GT(facesColoured(*body, c.belly), 0);
    // Faces times three equals the vertex count only if every tail face wears the fin colour.
    EXPECT_EQ(facesColoured(*tail, c.fin) * 3, static_cast<int>(tail->vertexCount()));
    EXPECT_EQ(facesInsideOut(*tail), 0);
    // Bounds are worked out on request, so this must come before they are read. Extents are half
    // sizes: doubled, a fish of length 0.5 should give a body of 0.41, give or take 0.03.
    body->recalculateBounds();
    EXPECT_NEAR(body->bounds().extents.z * 2, 0.5f * 0.82f, 0.03f);  // nose to tail root
  }
  auto round = fishMesh(FishPart::Body, FishShape::Round, 0.5f, c);
  auto tall = fishMesh(FishPart::Body, FishShape::Tall, 0.5f, c);
  round->recalculateBounds();
  tall->recalculateBounds();
  // Tall differs from Round in two ways at the same length: higher in y and thinner in x.
  EXPECT_GT(tall->bounds().extents.y, round->bounds().extents.y);
  EXPECT_LT(tall->bounds().extents.x, round->bounds().extents.x);
}

TEST_F(ArtTest, GeneratorsNameWhatIsWrongWithAnEntry) {
  struct Case {
    std::string entry, error;
  };
  for (const Case& c : std::vector<Case>{
           {"{kind: mesh, name: W, generator: orca, parameters: {part: wing}}", "no orca part 'wing'"},
           {"{kind: mesh, name: X, generator: orca, parameters: {length: 0}}", "length must be above 0"},
           {"{kind: mesh, name: Y, generator: fish, parameters: {shape: square}}", "no fish shape 'square'"},
           {"{kind: mesh, name: Z, generator: fish, parameters: {part: fin}}", "no fish part 'fin'"},
           {"{kind: mesh, name: V, generator: fish, parameters: {back: blue}}", "back"}}) {
    SCOPED_TRACE(c.entry);
    LoadErrors errors;
    // The entry is made a list of one. Loading has to succeed, because these mistakes are to be
    // reported by generateAll and not by the parser.
    ASSERT_TRUE(Assets::loadText("- " + c.entry + "\n", "fish.yaml", errors));
    Assets::generateAll(errors);
    std::string all;
    for (auto& e : errors) all += e.str() + "\n";
    EXPECT_NE(all.find(c.error), std::string::npos) << all;
    // Drops the faulty entry, so that the next case's errors come from its own entry alone.
    Assets::forgetFiles();
  }
}

TEST_F(ArtTest, OrcaTemplatePlacesEachPartAtItsPivot) {
  LoadErrors errors;
  Assets::loadFolder(kContent + "/assets", errors);
  // The streamed part is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(errors.empty()) << errors.front().str();
  Templates::addFolder(kContent + "/templates");
  GameObject* orca = Templates::get("Orca");
  ASSERT_NE(orca, nullptr);
  struct Case {
    const char* path;
    OrcaPart part;
  };
  for (Case c : {Case{"Model/Body", OrcaPart::Body}, Case{"Model/Body/Tail", OrcaPart::Tail},
                 Case{"Model/Body/Tail/Flukes", OrcaPart::Flukes}, Case{"Model/Body/DorsalFin", OrcaPart::Dorsal},
                 Case{"Model/Body/FinL", OrcaPart::FinL}, Case{"Model/Body/FinR", OrcaPart::FinR},
                 Case{"Model/Body/Jaw", OrcaPart::Jaw}}) {
    SCOPED_TRACE(c.path);
    // The path starts below the orca's own transform. As localPosition is relative to the parent
    // part, orcaPartPosition must give each pivot in its parent's space too.
    Transform* t = orca->transform().find(c.path);
    ASSERT_NE(t, nullptr);
    vec3 want = orcaPartPosition(c.part, 3.0f);
    EXPECT_LT(glm::length(t->localPosition() - want), 1e-3f);
  }
  EXPECT_EQ(orca->tag, "Player");
  // Each fish's tail stands where its mesh's tail root is.
  struct Fish {
    const char* name;
    FishShape shape;
    float length;
  };
  // Shape and length must match what each fish's template uses, since the tail root is computed
  // from both.
  for (Fish f : {Fish{"Sardine", FishShape::Slim, 0.8f}, Fish{"Snapper", FishShape::Round, 1.0f},
                 Fish{"Tang", FishShape::Tall, 0.9f}}) {
    SCOPED_TRACE(f.name);
    GameObject* fish = Templates::get(f.name);
    ASSERT_NE(fish, nullptr);
    Transform* tail = fish->transform().find("Tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_LT(glm::length(tail->localPosition() - fishPartPosition(FishPart::Tail, f.shape, f.length)), 1e-3f);
  }
  // The fin's tag matters to play: the boat test in prey_test.cpp sinks a boat with an object
  // tagged "fins" and not with the player's body.
  EXPECT_EQ(orca->transform().find("Model/Body/DorsalFin")->gameObject().tag, "fins");
}

TEST_F(ArtTest, OrcaControllerHasTheParametersAndStatesTheGameUses) {
  LoadErrors errors;
  Assets::loadFolder(kContent + "/assets", errors);
  auto c = Assets::get<AnimatorController>("Orca");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->validate().empty());
  using T = AnimatorParameterType;
  struct Case {
    const char* name;
    T type;
  };
  // The same names and types are built by hand in orcaTestController, so this test ties that
  // stand-alone controller to the real asset.
  for (Case p : {Case{"Forward", T::Float}, Case{"Turn", T::Float}, Case{"UpDown", T::Float}, Case{"Roll", T::Float},
                 Case{"Hit", T::Trigger}, Case{"Bite", T::Trigger}, Case{"Death", T::Trigger},
                 Case{"Rebirth", T::Trigger}}) {
    int i = c->parameterIndex(p.name);
    // Stops the test on a missing name, because a negative index cast to size_t would read far
    // outside the parameters.
    ASSERT_GE(i, 0) << p.name;
    EXPECT_EQ(c->parameters[static_cast<size_t>(i)].type, p.type) << p.name;
  }
  bool fisheat = false;
  // Any layer may hold the state; stateIndex is negative in a layer without it.
  for (size_t l = 0; l < c->layers.size(); ++l) fisheat |= c->stateIndex(static_cast<int>(l), "fisheat") >= 0;
  EXPECT_TRUE(fisheat);
}

}  // namespace
