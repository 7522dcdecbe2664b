/*
 * Checks which camera counts as the main one and how a camera maps between world, viewport and
 * screen space. The fixture builds game objects with a name, a tag and a Camera in a test engine,
 * and the tests then change the transform, the screen size or the camera's settings and compare
 * the results with positions worked out by hand. The screen size belongs to the engine, not the
 * camera, so the mapping tests set it before asking for points or rays.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

struct Cameras : ::testing::Test, orca::testing::EngineFixture {
  Camera* make(const char* name, const char* tag) {
    GameObject* o = engine.createObject(name);
    o->tag = tag;
    return o->addComponent<Camera>();
  }
};

bool near(vec3 a, vec3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

}  // namespace

TEST_F(Cameras, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = make("Cutscene", "Untagged");
  Camera* gameplay = make("Gameplay", "MainCamera");
  EXPECT_EQ(Camera::main(), gameplay);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  gameplay->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
  gameplay->setEnabled(true);
  // Deactivating the object hides the camera just as disabling the component does, and both can be
  // undone without making the camera again.
  gameplay->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  gameplay->gameObject().setActive(true);
  EXPECT_EQ(Camera::main(), gameplay);
  engine.destroy(&gameplay->gameObject());
  // The lookups are checked after one more frame has run, so the destroyed object has been dealt
  // with by then.
  frames(1);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(Cameras, ScreenPointsAndRaysFollowTheTransform) {
  engine.screen.width = 800;
  engine.screen.height = 600;
  Camera* cam = make("Cam", "MainCamera");
  cam->transform().setPosition({1, 2, 3});
  cam->transform().setEulerAngles({0, 90, 0});  // looking along +x
  // The z of a screen point is the distance along the view: from x = 1 to x = 11 is 10. A point
  // straight ahead lands in the middle of the 800 x 600 screen, at 400, 300.
  vec3 ahead = cam->worldToScreenPoint({11, 2, 3});
  EXPECT_TRUE(near(ahead, {400, 300, 10}));
  vec3 up = cam->worldToScreenPoint({11, 4, 3});
  EXPECT_GT(up.y, 300);
  vec3 right = cam->worldToScreenPoint({11, 2, 1});  // facing +x, right is -z
  EXPECT_GT(right.x, 400);
  for (vec3 s : {vec3(0, 0, 5), vec3(800, 600, 20), vec3(123, 456, 7)})
    EXPECT_TRUE(near(cam->worldToScreenPoint(cam->screenToWorldPoint(s)), s, 1e-2f));
  ViewRay centre = cam->screenPointToRay({400, 300});
  EXPECT_TRUE(near(centre.origin, {1, 2, 3}));
  EXPECT_TRUE(near(centre.direction, {1, 0, 0}));
  // The viewport centre at depth 2 lies two units ahead of the camera along +x, so x goes from 1
  // to 3.
  EXPECT_TRUE(near(cam->viewportToWorldPoint({0.5f, 0.5f, 2}), {3, 2, 3}));
}

TEST_F(Cameras, OrthographicCamerasMapTheirSizeToTheViewHeight) {
  engine.screen.width = 200;
  engine.screen.height = 100;
  Camera* cam = make("Ortho", "Untagged");
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // orthographicSize is half the view height: with 5, a point at y = 5 lies on the top edge, v =
  // 1. The width follows the aspect: 200 / 100 = 2 gives a half width of 10, so x = 10 is the
  // right edge.
  EXPECT_TRUE(near(cam->worldToViewportPoint({0, 5, 10}), {0.5f, 1.0f, 10}));
  EXPECT_TRUE(near(cam->worldToViewportPoint({10, 0, 1}), {1.0f, 0.5f, 1}));
  ViewRay r = cam->viewportPointToRay({0, 0.5f});
  EXPECT_TRUE(near(r.direction, {0, 0, 1}));
  EXPECT_NEAR(r.origin.x, -10, 1e-4);
}

TEST_F(Cameras, ATargetTextureSetsThePixelSize) {
  engine.screen.width = 800;
  engine.screen.height = 600;
  Camera* cam = make("Cam", "Untagged");
  EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
  cam->targetTexture = std::make_shared<RenderTexture>(256, 64);
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(cam->aspect(), 4.0f);
}

TEST_F(Cameras, OutOfRangeSettingsStillGiveAFiniteProjection) {
  Camera* cam = make("Cam", "Untagged");
  cam->fieldOfView = 0;
  cam->nearClipPlane = -1;
  cam->farClipPlane = -5;
  mat4 p = cam->projectionMatrix();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
}
