// Point and spot lights and instanced drawing on a real GL context.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

float brightness(Color c) { return (c.r + c.g + c.b) / 3; }

struct LocalLights : orca::testing::GlTest {
  // A white floor seen from straight above in a dark scene (no sun, no ambient light).
  void darkFloor() {
    RenderSettings::ambientLight = {0, 0, 0, 1};
    Camera* cam = camera({0, 10, 0});
    cam->transform().setEulerAngles({90, 0, 0});
    GameObject* floor = cube({0, 0, 0}, {1, 1, 1, 1}, 1, "Standard");
    floor->getComponent<MeshFilter>()->mesh = meshes::plane(20, 20);
  }
  Light* light(LightType type, vec3 at, float range, float spotAngle = 30) {
    GameObject* o = engine_->createObject("Lamp");
    o->transform().setPosition(at);
    o->transform().setEulerAngles({90, 0, 0});  // spots shine down
    auto* l = o->addComponent<Light>();
    l->type = type;
    l->color = {1, 1, 1, 1};
    l->range = range;
    l->spotAngle = spotAngle;
    return l;
  }
  static Color at(const Picture& img, float u, float v) {
    return img.pixel(static_cast<int>(u * img.width), static_cast<int>(v * img.height));
  }
};

}  // namespace

TEST_F(LocalLights, ASpotLightsItsConeAndLeavesTheRestDark) {
  darkFloor();
  light(LightType::Spot, {0, 4, 0}, 12, 40);
  Picture img = frame();
  EXPECT_GT(brightness(at(img, 0.5f, 0.5f)), 0.4f);
  EXPECT_TRUE(colorNear(at(img, 0.1f, 0.5f), kBlack, 0.02f));  // outside the cone
}

TEST_F(LocalLights, APointLightFadesToNothingAtItsRange) {
  darkFloor();
  light(LightType::Point, {0, 1, 0}, 4);
  Picture img = frame();
  const float centre = brightness(at(img, 0.5f, 0.5f)), near = brightness(at(img, 0.56f, 0.5f));
  EXPECT_GT(centre, 0.3f);
  EXPECT_LT(near, centre);
  EXPECT_TRUE(colorNear(at(img, 0.9f, 0.5f), kBlack, 0.02f));
}

TEST_F(LocalLights, ADisabledOrRangelessLightLightsNothing) {
  darkFloor();
  light(LightType::Point, {0, 1, 0}, 4)->setEnabled(false);
  light(LightType::Spot, {0, 4, 0}, 0);
  EXPECT_TRUE(colorNear(at(frame(), 0.5f, 0.5f), kBlack, 0.02f));
}

TEST_F(LocalLights, OnlyTheBrightestFourReachADraw) {
  darkFloor();
  // Four bright lamps low at the far corners (they barely light the centre), one dimmer lamp
  // right above the centre: the floor is one draw, so the dimmer lamp is left out.
  for (vec3 p : {vec3(-9, 0.2f, -9), vec3(9, 0.2f, -9), vec3(-9, 0.2f, 9), vec3(9, 0.2f, 9)})
    light(LightType::Point, p, 40)->intensity = 3;
  Light* dim = light(LightType::Point, {0, 0.5f, 0}, 3);
  EXPECT_LT(brightness(at(frame(), 0.5f, 0.5f)), 0.2f);
  for (Light* l : Light::all())
    if (l != dim) l->intensity = 0.1f;  // now it is among the brightest four
  EXPECT_GT(brightness(at(frame(), 0.5f, 0.5f)), 0.5f);
}

struct Instancing : orca::testing::GlTest {
  std::shared_ptr<Mesh> mesh = meshes::cube(0.5f);
  std::shared_ptr<Material> material = Material::create("Standard");
  void school(int count) {
    camera({0, 0, -12});
    engine_->createObject("Sun")->addComponent<Light>();
    for (int i = 0; i < count; ++i) {
      GameObject* o = engine_->createObject("Fish");
      o->transform().setPosition({(i % 8) - 3.5f, (i / 8) - 2.0f, 0});
      o->transform().setEulerAngles({0, i * 17.0f, 0});
      o->addComponent<MeshFilter>()->mesh = mesh;
      o->addComponent<MeshRenderer>()->setMaterial(material);
    }
  }
};

TEST_F(Instancing, ManyCopiesOfOneMeshAndMaterialBecomeOneDrawThatLooksTheSame) {
  school(40);
  render_->setInstancing(false);
  Picture plain = frame();
  EXPECT_EQ(render_->stats().instancedDraws, 0);
  EXPECT_GE(render_->stats().drawCalls, 40);
  render_->setInstancing(true);
  Picture instanced = frame();
  EXPECT_EQ(render_->stats().instancedDraws, 1);
  EXPECT_EQ(render_->stats().instances, 40);
  EXPECT_LT(render_->stats().drawCalls, 5);
  int differing = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x)
      if (!colorNear(plain.pixel(x, y), instanced.pixel(x, y), 2.0f / 255)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(Instancing, TwoSchoolsCreatedInterleavedEachBecomeOneDrawThatLooksTheSame) {
  school(48);
  // Every other copy in a second colour: each school's copies are not next to each other in
  // the order they were collected.
  auto red = Material::create("Standard");
  red->setColor({1, 0.2f, 0.2f, 1});
  int i = 0;
  for (MeshRenderer* r : engine_->findObjectsOfType<MeshRenderer>())
    if (i++ % 2) r->setMaterial(red);
  render_->setInstancing(false);
  Picture plain = frame();
  render_->setInstancing(true);
  Picture instanced = frame();
  EXPECT_EQ(render_->stats().instancedDraws, 2);
  EXPECT_EQ(render_->stats().instances, 48);
  int differing = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x)
      if (!colorNear(plain.pixel(x, y), instanced.pixel(x, y), 2.0f / 255)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(Instancing, AFewCopiesOrMixedMaterialsDrawOneByOne) {
  school(7);
  frame();
  EXPECT_EQ(render_->stats().instancedDraws, 0);
  TearDown();
  SetUp();
  mesh = meshes::cube(0.5f);
  school(14);
  // Every other copy gets its own material: seven share one, too few for instancing.
  int i = 0;
  for (MeshRenderer* r : engine_->findObjectsOfType<MeshRenderer>())
    if (i++ % 2) r->setMaterial(Material::create("Standard"));
  frame();
  EXPECT_EQ(render_->stats().instancedDraws, 0);
}
