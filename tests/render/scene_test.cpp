// Meshes, cameras, targets and draw ordering on a real GL context.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

struct Drawing : orca::testing::GlTest {
  // Rows count down from the top, so a y near the height is the bottom of the screen; the texture
  // and floor tests below rely on this.
  Color centre(const Picture& img) { return img.pixel(img.width / 2, img.height / 2); }
};

}  // namespace

TEST_F(Drawing, RedCubeInFrontOfTheCameraCoversTheCentre) {
  camera();
  cube({0, 0, 5}, kRed);
  Picture img = frame();
  ASSERT_EQ(img.width, kWidth);
  // A block of 7 by 7 pixels has to be red, so a cube drawn as a dot or a thin outline does not
  // pass.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) EXPECT_TRUE(colorNear(img.pixel(kWidth / 2 + dx, kHeight / 2 + dy), kRed));
  // Two opposite corners stay black, which shows that the red comes from the cube and not from a
  // clear or a shape filling the window.
  EXPECT_TRUE(colorNear(img.pixel(1, 1), kBlack));
  EXPECT_TRUE(colorNear(img.pixel(kWidth - 2, kHeight - 2), kBlack));
}

// Each generated shape, drawn with back faces culled, must show its front to the camera.
TEST_F(Drawing, EveryPrimitiveFacesOutward) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    vec3 cameraEuler;  // the plane is seen from above
  };
  const Case cases[] = {{"cube", meshes::cube(), {0, 0, 0}},          {"sphere", meshes::sphere(), {0, 0, 0}},
                        {"capsule", meshes::capsule(), {0, 0, 0}},    {"cylinder", meshes::cylinder(), {0, 0, 0}},
                        {"cone", meshes::cone(), {0, 0, 0}},          {"quad", meshes::quad(), {0, 0, 0}},
                        {"plane", meshes::plane(1, 2), {90, 0, 0}}};
  Camera* cam = camera();
  // One object serves every case and only its mesh is swapped, so the material and its emission
  // carry over. Emission gives the shape its green without the test having to place a light.
  GameObject* o = cube({0, 0, 0}, kGreen, 1, "Standard");
  o->getComponent<MeshRenderer>()->material()->setColor("_EmissionColor", kGreen);
  for (const Case& c : cases) {
    cam->transform().setEulerAngles(c.cameraEuler);
    // A pitch of 90 puts the camera 3 units above the origin looking straight down; the other
    // cases look along +z from 3 units behind it. The exact comparison holds because the angle is
    // the literal from the table.
    cam->transform().setPosition(c.cameraEuler.x == 90 ? vec3(0, 3, 0) : vec3(0, 0, -3));
    o->getComponent<MeshFilter>()->mesh = c.mesh;
    EXPECT_TRUE(colorNear(centre(frame()), kGreen, 0.02f)) << c.name;
  }
}

TEST_F(Drawing, InsideASphereItsBackFacesAreCulled) {
  camera({0, 0, 0}, kRed);
  GameObject* s = cube({0, 0, 0}, kGreen);
  // The camera sits at the sphere's own centre, so only the inner sides of its triangles face it.
  // The red background must show through; with culling off the centre would be green.
  s->getComponent<MeshFilter>()->mesh = meshes::sphere(5);
  EXPECT_TRUE(colorNear(centre(frame()), kRed));
}

TEST_F(Drawing, CamerasDrawInOrderOfDepth) {
  struct Case {
    float overlayDepth;
    Color expectCentre;
  };
  for (const Case& c : {Case{1, kGreen}, Case{-1, kRed}}) {
    SCOPED_TRACE(c.overlayDepth);
    // Each case needs a fresh engine, or the cameras and the cube of the first would still draw in
    // the second. SetUp comes last so that the TearDown gtest runs after the test has a fixture to
    // take down.
    TearDown();
    SetUp();
    // The masks split the scene: this camera sees all layers but 5 and the other one only layer 5,
    // so the cube can reach the picture through the overlay camera alone.
    camera({0, 0, 0}, kRed)->cullingMask = ~(1 << 5);
    GameObject* o = engine_->createObject("Overlay camera");
    auto* top = o->addComponent<Camera>();
    // Clearing only depth keeps the colours already drawn. At depth 1 the overlay camera comes
    // second and its green cube stays on top; at -1 it comes first and the main camera's red clear
    // wipes the cube out.
    top->clearFlags = CameraClearFlags::Depth;
    top->depth = c.overlayDepth;
    top->cullingMask = 1 << 5;
    cube({0, 0, 5}, kGreen)->layer = 5;
    EXPECT_TRUE(colorNear(centre(frame()), c.expectCentre));
  }
}

TEST_F(Drawing, OnlyActiveCamerasDraw) {
  Camera* cam = camera({0, 0, 0}, kRed);
  cam->setEnabled(false);
  EXPECT_TRUE(colorNear(centre(frame()), kBlack));
  cam->setEnabled(true);
  EXPECT_TRUE(colorNear(centre(frame()), kRed));
  cam->gameObject().setActive(false);
  // Disabling the component and deactivating its object must both stop the camera. Black right
  // after a red frame also shows that the window does not keep the previous picture.
  EXPECT_TRUE(colorNear(centre(frame()), kBlack));
}

TEST_F(Drawing, CameraDrawsIntoItsTargetTexture) {
  Camera* cam = camera({0, 0, 0}, kGreen);
  cam->targetTexture = std::make_shared<RenderTexture>(32, 24);
  cube({0, 0, 5}, kRed);
  // The frame has to run before the target is read back, since it is what fills the texture. It
  // returns the window's picture, which is checked separately.
  Picture screen = frame();
  Picture target = render_->readPixels(*cam->targetTexture);
  ASSERT_EQ(target.width, 32);
  ASSERT_EQ(target.height, 24);
  EXPECT_TRUE(colorNear(target.pixel(16, 12), kRed));
  EXPECT_TRUE(colorNear(target.pixel(0, 0), kGreen));
  EXPECT_TRUE(colorNear(centre(screen), kBlack));  // nothing drew to the window
}

TEST_F(Drawing, CullingMaskLeavesOutOtherLayers) {
  Camera* cam = camera();
  GameObject* c = cube({0, 0, 5}, kRed);
  c->layer = 3;
  // ~(1 << 3) clears bit 3 and leaves the rest set, so only the cube's layer is hidden; -1 has
  // every bit set and brings it back.
  cam->cullingMask = ~(1 << 3);
  EXPECT_TRUE(colorNear(centre(frame()), kBlack));
  cam->cullingMask = -1;
  EXPECT_TRUE(colorNear(centre(frame()), kRed));
}

TEST_F(Drawing, TexturesShowTheirTopRowAtTheTopOfAQuad) {
  camera();
  GameObject* q = cube({0, 0, 2}, {1, 1, 1, 1}, 1, "Unlit/Texture");
  q->getComponent<MeshFilter>()->mesh = meshes::quad(4);
  const uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};  // red row, blue row
  auto tex = Texture::fromPixels(2, 2, px, "rows");
  // Point sampling keeps each row one flat colour. Blending would mix red and blue between the two
  // row centres and make the samples depend on their exact height.
  tex->filter = FilterMode::Point;
  q->getComponent<MeshRenderer>()->material()->setMainTexture(tex);
  Picture img = frame();
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight / 4), kRed));
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight * 3 / 4), {0, 0, 1, 1}));
}

TEST_F(Drawing, SameMaterialIsAppliedOnceAndUnchangedMeshesAreNotSentAgain) {
  render_->setInstancing(false);  // one draw per object, to count them
  camera({0, 0, -20});
  auto shared = Material::create("Unlit/Color");
  auto other = Material::create("Unlit/Color");
  auto mesh = meshes::cube(0.5f);
  for (int i = 0; i < 40; ++i) {
    // Eight columns by five rows, x from -4 to 3 and y from -2 to 2, all in view of the camera at
    // z -20, so that none is culled and the draw count is exactly 40.
    GameObject* o = cube({(i % 8) - 4.0f, (i / 8) - 2.0f, 0}, kRed);
    o->getComponent<MeshFilter>()->mesh = mesh;
    o->getComponent<MeshRenderer>()->setMaterial(i % 2 ? shared : other);  // interleaved
  }
  frame();
  EXPECT_EQ(render_->stats().drawCalls, 40);
  // Two changes for 40 objects means the draws are grouped by material; going through them in
  // creation order would switch at every object.
  EXPECT_EQ(render_->stats().materialChanges, 2);
  EXPECT_EQ(render_->stats().meshUploads, 1);
  frame();
  // The counters are per frame: the one upload of the shared mesh belongs to the first frame, and
  // the second sends nothing.
  EXPECT_EQ(render_->stats().meshUploads, 0);
  EXPECT_EQ(render_->stats().materialChanges, 2);
  // Changing the vertex data must cause one new upload, however many objects share the mesh. The
  // list holds one colour per vertex.
  mesh->setColors(std::vector<Color>(mesh->vertexCount(), kGreen));
  frame();
  EXPECT_EQ(render_->stats().meshUploads, 1);
}

TEST_F(Drawing, ObjectsOutsideTheViewAreCulled) {
  camera();
  cube({0, 0, 5}, kRed);
  cube({0, 0, -5}, kRed);   // behind
  cube({0, 0, 2000}, kRed); // past the far plane
  frame();
  EXPECT_EQ(render_->stats().drawCalls, 1);
  EXPECT_EQ(render_->stats().culled, 2);
}

TEST_F(Drawing, TheHalfOfALargeFloorBehindTheCameraIsCulledAndTheRestDraws) {
  Camera* cam = camera({0, 1, 0}, kBlue);
  cam->transform().setEulerAngles({20, 0, 0});  // looking ahead and down at the floor
  GameObject* floor = cube({0, 0, 0}, kRed);
  floor->getComponent<MeshFilter>()->mesh = meshes::plane(200.0f, 32);  // 2048 triangles in 16 pieces
  Picture img = frame();
  const FrameStats& s = render_->stats();
  EXPECT_GE(s.culled, 4);                 // at least the pieces behind
  // A bound and not an exact count, because joining neighbours lowers the number of draws: with 6
  // of the 16 pieces culled, at most 10 draws may remain.
  EXPECT_LE(s.drawCalls, 16 - s.culled);  // neighbouring pieces in view go as one draw
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight - 2), kRed));   // the floor below the middle
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, 1), kBlue));            // the background above it
  EXPECT_TRUE(colorNear(img.pixel(2, kHeight - 2), kRed));            // and out to the corners
  EXPECT_TRUE(colorNear(img.pixel(kWidth - 3, kHeight - 2), kRed));
}

TEST_F(Drawing, ABrokenMeshIsSkippedWithOneLineAndTheRestDraws) {
  camera();
  cube({0, 0, 5}, kRed);
  GameObject* bad = cube({0, 0, 3}, kGreen, 0.2f);
  auto m = std::make_shared<Mesh>();
  m->name = "bad";
  m->setPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Three vertices allow indices 0 to 2, so the 7 at position 2 is out of range; the expected log
  // line names both numbers. The object stands nearer than the red cube, so a red centre shows
  // that it was left out.
  m->setIndices({0, 1, 7});
  bad->getComponent<MeshFilter>()->mesh = m;
  uint64_t mark = Log::mark();
  EXPECT_TRUE(colorNear(centre(frame()), kRed));
  // The second frame meets the same broken mesh again, and the count below must still be one: the
  // line is logged once, not every frame.
  frame();
  int lines = 0;
  for (auto& l : Log::since(mark)) lines += l.find("Mesh 'bad' cannot be drawn: index 2 is 7") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(Drawing, MissingMaterialDrawsInTheErrorColour) {
  camera();
  // The list is emptied rather than given a null entry, and the object must still be drawn, in
  // magenta, instead of vanishing.
  cube({0, 0, 5}, kRed)->getComponent<MeshRenderer>()->materials.clear();
  EXPECT_TRUE(colorNear(centre(frame()), {1, 0, 1, 1}));
}
