/*
 * Checks what changes when the camera goes under water or under a roof: fog, sun shafts, screen
 * passes and a water object shown by a trigger volume. The base fixture builds a tagged main
 * camera and gives the scene a linear fog, and a surface marker added later equips that camera.
 * Tests then move the camera, run frames and read the result from components, materials and the
 * global RenderSettings. Because those settings are shared by the whole process, the fixture
 * resets them before and after each test. The camera has to exist and carry its tag before the
 * marker is added.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/register_physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/sun_shafts.hpp"
#include "game/presentation/CameraRaycast.hpp"
#include "game/presentation/ScreenFlowRipple.hpp"
#include "game/presentation/ScreenWaterDistortion.hpp"
#include "game/presentation/Underwater.hpp"
#include "game/presentation/UnderwaterPostEffects.hpp"
#include "game/presentation/WaterDisplay.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"

namespace game::testing {
namespace {

using orca::RenderSettings;
using orca::vec3;

// Carries the camera to a height in its late update, as the camera rig follows the player.
struct RigStandIn : orca::Component {
  orca::GameObject* camera = nullptr;
  float y = 1;
  void lateUpdate() override { camera->transform().setPosition({0, y, 0}); }
};

struct UnderwaterTest : ::testing::Test, orca::testing::EngineFixture {
  orca::GameObject* camera = nullptr;
  orca::GameObject* surface = nullptr;

  UnderwaterTest() {
    static bool registered = (orca::registerPhysics(), orca::registerRender(), game::registerGame(), true);
    (void)registered;
    orca::Prefs::openInMemory();
    // The reset comes before the fog values below, which it would otherwise wipe out.
    RenderSettings::reset();
    // The scene's own fog, above water.
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.7f, 0.8f, 0.9f, 1};
    RenderSettings::fogDensity = 0.002f;
    // Linear on purpose: the underwater fog is exponential, so the mode alone tells which of the
    // two is in force.
    RenderSettings::fogMode = orca::FogMode::Linear;
    camera = make("Camera");
    // The marker looks for this tag when it is added, so a tag set after water() would come too
    // late.
    camera->tag = "MainCamera";
    camera->addComponent<orca::Camera>();
  }
  ~UnderwaterTest() override { RenderSettings::reset(); }

  // The water surface marker at height `level`.
  UnderwaterPostEffects* water(float level) {
    // The height of this object is the water level; no other value passes it on.
    surface = make("Surface");
    surface->transform().setPosition({0, level, 0});
    return surface->addComponent<UnderwaterPostEffects>();
  }
  void cameraAt(float y) { camera->transform().setPosition({0, y, 0}); }
  // Works only while the scene's own fog keeps another mode than Exponential.
  bool underwaterFog() const { return RenderSettings::fogMode == orca::FogMode::Exponential; }
};

// No frame runs between adding the marker and the checks, so the camera must be equipped while the
// component is being added, not in a later update.
TEST_F(UnderwaterTest, TheSurfaceMarkerEquipsTheMainCameraWithShaftsAndTheFogSwitch) {
  auto* fx = water(2.5f);
  auto* shafts = camera->getComponent<orca::SunShafts>();
  ASSERT_NE(shafts, nullptr);
  EXPECT_EQ(shafts->sunShaftIntensity, 5.0f);
  EXPECT_EQ(shafts->screenBlendMode, orca::ShaftsScreenBlendMode::Screen);
  EXPECT_EQ(shafts->sunShaftsShader, orca::Shader::find("Hidden/SunShaftsComposite"));
  EXPECT_EQ(shafts->simpleClearShader, orca::Shader::find("Hidden/SimpleClear"));
  ASSERT_TRUE(shafts->sunTransform);
  EXPECT_EQ(shafts->sunTransform->name, "SunShaftTarget");
  // As a child of the camera the target keeps its offset of 7 up and 10 ahead wherever the camera
  // goes.
  EXPECT_EQ(shafts->sunTransform->transform().parent(), &camera->transform());
  EXPECT_EQ(shafts->sunTransform->transform().localPosition(), vec3(0, 7, 10));
  auto* fog = camera->getComponent<Underwater>();
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->UnderwaterLevel, 2.5f);
  EXPECT_EQ(fog->FogColor, fx->FogColor);
  EXPECT_EQ(fog->FogDensity, 0.05f);
  EXPECT_EQ(fog->FogMode, orca::FogMode::Exponential);
}

TEST_F(UnderwaterTest, WithNoMainCameraTheMarkerDoesNothing) {
  // The camera stays in the scene and only loses its tag, so it is the tag, not the Camera
  // component, that makes it the main one.
  camera->tag = "Untagged";
  water(0);
  frames(2);
  EXPECT_EQ(camera->getComponent<orca::SunShafts>(), nullptr);
  EXPECT_EQ(camera->getComponent<Underwater>(), nullptr);
  // A scene without a main camera is a permitted case: the marker has to stay quiet as well as
  // idle.
  EXPECT_FALSE(loggedContains("Missing reference"));
}

// The comparison is strict: under water means y below the level, so y = 0 at level 0 still has the
// scene's fog and no shafts.
TEST_F(UnderwaterTest, ACameraExactlyAtTheWaterLevelIsAboveWater) {
  water(0);
  cameraAt(0);
  frames(2);
  EXPECT_FALSE(camera->getComponent<orca::SunShafts>()->enabled());
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, orca::FogMode::Linear);
  EXPECT_EQ(RenderSettings::fogColor, (orca::Color{0.7f, 0.8f, 0.9f, 1}));
  EXPECT_EQ(RenderSettings::fogStartDistance, -300.0f);
}

TEST_F(UnderwaterTest, CrossingTheSurfaceSwitchesFogAndShaftsInTheSameFrame) {
  auto* fx = water(0);
  cameraAt(1);
  frames(2);
  auto* shafts = camera->getComponent<orca::SunShafts>();
  struct Crossing {
    float y;
    bool below;
  } crossings[] = {{-0.01f, true}, {-12, true}, {0.01f, false}, {-3, true}, {0, false}};
  for (const Crossing& c : crossings) {
    SCOPED_TRACE(c.y);
    cameraAt(c.y);
    // One frame only, so a switch that arrives a frame late fails here.
    frames(1);
    EXPECT_EQ(shafts->enabled(), c.below);
    EXPECT_EQ(underwaterFog(), c.below);
    if (c.below) {
      EXPECT_EQ(RenderSettings::fogColor, fx->FogColor);
      EXPECT_EQ(RenderSettings::fogDensity, 0.05f);
    } else {
      // The scene's own density must come back after each dive, so it has to be remembered and not
      // overwritten by the 0.05 used below.
      EXPECT_EQ(RenderSettings::fogDensity, 0.002f);
    }
  }
}

// Adds the two screen passes to the camera but no surface marker, so fog and shafts are not
// switched by water in these tests.
struct Passes : UnderwaterTest {
  ScreenFlowRipple* ripple = nullptr;
  ScreenWaterDistortion* drops = nullptr;
  // The short names are what the tests compare. tex() is static because these initialisers run
  // before the constructor body and need nothing from the object.
  std::shared_ptr<orca::Texture> cornerN = tex("cn"), cornerR = tex("cr"), splatN = tex("sn"), splatR = tex("sr");

  Passes() {
    ripple = camera->addComponent<ScreenFlowRipple>();
    ripple->m_Mat = orca::Material::create("Hidden/ScreenFlowRipple");
    drops = camera->addComponent<ScreenWaterDistortion>();
    drops->m_Mat = orca::Material::create("Hidden/ScreenWaterDistortion");
    drops->m_CornerNormal = cornerN, drops->m_CornerRelief = cornerR;
    drops->m_SplatterNormal = splatN, drops->m_SplatterRelief = splatR;
  }
  static std::shared_ptr<orca::Texture> tex(const char* name) {
    auto t = std::make_shared<orca::Texture>(2, 2);
    t->name = name;
    return t;
  }
};

TEST_F(Passes, TheRippleCopiesItsParametersIntoItsMaterialEveryFrame) {
  frames(1);
  orca::Material& m = *ripple->m_Mat;
  EXPECT_FLOAT_EQ(m.getFloat("_SizeX"), 0.33f);
  EXPECT_FLOAT_EQ(m.getFloat("_SizeY"), 0.48f);
  EXPECT_FLOAT_EQ(m.getFloat("_Speed"), 3.6f);
  EXPECT_FLOAT_EQ(m.getFloat("_Distortion"), 45.0f);
  EXPECT_EQ(m.getColor("_Overlay"), (orca::Color{1, 1, 1, 1}));
  // Nothing tells the material about these changes, so only a copy made in each frame can carry
  // them over.
  ripple->m_Parameters.Distortion = 10;
  ripple->m_Parameters.Overlay = {0.5f, 0.6f, 0.7f, 1};
  frames(1);
  EXPECT_FLOAT_EQ(m.getFloat("_Distortion"), 10.0f);
  EXPECT_EQ(m.getColor("_Overlay"), (orca::Color{0.5f, 0.6f, 0.7f, 1}));
}

TEST_F(Passes, TheDropPatternFollowsTheTypeAndAnUnknownTypeKeepsTheLastOne) {
  struct Case {
    int type;
    const char *normal, *relief;
  } cases[] = {{0, "cn", "cr"}, {1, "sn", "sr"}, {7, "sn", "sr"}, {0, "cn", "cr"}, {-1, "cn", "cr"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    drops->m_Parameters.Type = static_cast<EWaterType>(c.type);
    frames(1);
    EXPECT_EQ(drops->m_Mat->getTexture("_NormalTex")->name, c.normal);
    EXPECT_EQ(drops->m_Mat->getTexture("_ReliefTex")->name, c.relief);
    EXPECT_FLOAT_EQ(drops->m_Mat->getFloat("_Strength"), 20.0f);
    EXPECT_FLOAT_EQ(drops->m_Mat->getFloat("_Relief"), 0.3f);
    EXPECT_FLOAT_EQ(drops->m_Mat->getFloat("_Darkness"), 2.5f);
  }
}

// The pass must report the null material in the log under its own type name, and the frame must
// still complete.
TEST_F(Passes, APassWithoutAMaterialIsAMissingReference) {
  ripple->m_Mat = nullptr;
  frames(1);
  EXPECT_TRUE(loggedContains("Missing reference: ScreenFlowRipple"));
}

// Puts a roof probe on the camera beside the passes. The mask has the single bit 1 << 9 = 512 set,
// so a roof on layer 4 is not seen.
struct Probe : Passes {
  static constexpr int kRoof = 9;
  CameraRaycast* probe = nullptr;
  Probe() {
    // The physics world is created first, so that there is one to cast rays in.
    orca::PhysicsWorld::ensure(engine);
    probe = camera->addComponent<CameraRaycast>();
    probe->layerMask = 1 << kRoof;
  }
  orca::GameObject* roof(float height, int layer = kRoof) {
    orca::GameObject* r = make("Roof");
    r->layer = layer;
    r->transform().setPosition({0, height, 0});
    // The box is 1 high and centred on its object, so its underside lies half a unit below the
    // given height.
    r->addComponent<orca::BoxCollider>()->size = {10, 1, 10};
    return r;
  }
};

TEST_F(Probe, ARoofWithinReachTurnsTheRippleAndTheFogOff) {
  struct Case {
    int distance;
    int layer;
    bool hit;
  } cases[] = {{0, kRoof, false}, {5, kRoof, true}, {2, kRoof, false}, {5, 4, false}, {5, kRoof, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    probe->distance = c.distance;
    orca::GameObject* r = roof(3, c.layer);  // its underside 2.5 above the camera
    // Log lines from earlier cases stay in the log; the mark limits the search to this case.
    const uint64_t mark = orca::Log::mark();
    frames(2, 0.02f);
    EXPECT_EQ(ripple->enabled(), !c.hit);
    EXPECT_EQ(RenderSettings::fog, !c.hit);
    EXPECT_EQ(orca::Log::contains("Hit", mark), c.hit);
    engine.destroy(r);
    // This frame lets the removal take effect, or the old roof could still be hit in the next
    // case.
    frames(1, 0.02f);
  }
}

TEST_F(UnderwaterTest, TheWaterShowsWhileTheCameraIsInsideTheVolume) {
  orca::PhysicsWorld::ensure(engine);
  auto* body = camera->addComponent<orca::Rigidbody>();
  // Kinematic, so the body goes where movePosition sends it and does not fall out of the volume.
  body->isKinematic = true;
  body->useGravity = false;
  camera->addComponent<orca::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  orca::GameObject* volume = make("Volume");
  volume->transform().setPosition({0, 0, 20});
  auto* box = volume->addComponent<orca::BoxCollider>();
  box->isTrigger = true;
  // Centred on z = 20, the box spans z from 17 to 23, so the camera's stops at 0 and 40 are well
  // clear of it.
  box->size = {6, 6, 6};
  auto* display = volume->addComponent<WaterDisplay>();
  display->water = make("Water");
  display->water->setActive(false);
  frames(3, 0.02f);
  EXPECT_FALSE(display->water->activeSelf());
  body->movePosition({0, 0, 20});
  frames(3, 0.02f);
  EXPECT_TRUE(display->water->activeSelf());
  body->movePosition({0, 0, 40});
  frames(3, 0.02f);
  EXPECT_FALSE(display->water->activeSelf());
  // Anything else passing through changes nothing.
  camera->tag = "Untagged";
  // The same body enters the same volume again; only the missing tag can keep the water hidden.
  body->movePosition({0, 0, 20});
  frames(3, 0.02f);
  EXPECT_FALSE(display->water->activeSelf());
}

}  // namespace
// The rig moves the camera in its late update, after the ordinary updates. A switch that reads the
// height in an ordinary update would see the previous frame's value and fail the single frame
// allowed per height. The height is set through the rig, since it overwrites the camera's position
// each frame.
TEST_F(UnderwaterTest, ACameraCarriedAcrossBySomethingThatFollowsLateSwitchesInThatFrame) {
  auto* rig = make("Rig")->addComponent<RigStandIn>();
  rig->camera = camera;
  water(0);
  frames(2);
  auto* shafts = camera->getComponent<orca::SunShafts>();
  for (float y : {-2.0f, 3.0f}) {
    SCOPED_TRACE(y);
    rig->y = y;
    frames(1);
    EXPECT_EQ(shafts->enabled(), y < 0);
    EXPECT_EQ(underwaterFog(), y < 0);
  }
}

}  // namespace game::testing
