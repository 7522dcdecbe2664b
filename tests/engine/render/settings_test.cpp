/*
 * Checks the fog formula, how render settings follow scene loads, what a renderer without a screen
 * reports, and which names are registered for the render components. The settings are static and
 * shared by the whole process, so tests that change them reset them at the end. The scene tests
 * build scenes from code, load them at once and read the static settings afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/register_render.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/scene_render_settings.hpp"
#include "engine/reflect/type.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

TEST(RenderSettings, FogAmountFollowsItsMode) {
  struct Case {
    bool on;
    FogMode mode;
    float density, start, end, distance, expect;
  };
  // Exponential fog uses density times distance: 0.05 * 20 = 1, so the amount is 1 - exp(-1) =
  // 0.632. The squared mode squares that product, so at distance 10 it is 0.5 * 0.5 = 0.25. Linear
  // fog is the share of the range covered: (20 - 10) / (30 - 10) = 0.5, held between 0 and 1
  // outside the range.
  const Case cases[] = {
      {false, FogMode::Exponential, 0.05f, 0, 0, 20, 0},
      {true, FogMode::Exponential, 0.05f, 0, 0, 20, 1 - std::exp(-1.0f)},
      {true, FogMode::ExponentialSquared, 0.05f, 0, 0, 20, 1 - std::exp(-1.0f)},
      {true, FogMode::ExponentialSquared, 0.05f, 0, 0, 10, 1 - std::exp(-0.25f)},
      {true, FogMode::Linear, 0, 10, 30, 20, 0.5f},
      {true, FogMode::Linear, 0, 10, 30, 5, 0},
      {true, FogMode::Linear, 0, 10, 30, 50, 1},
      {true, FogMode::Linear, 0, -300, 300, 0, 0.5f},  // a start behind the camera
      {true, FogMode::Linear, 0, 30, 30, 31, 1},       // no range: all or nothing
  };
  for (const Case& c : cases) {
    RenderSettings::fog = c.on;
    RenderSettings::fogMode = c.mode;
    RenderSettings::fogDensity = c.density;
    RenderSettings::fogStartDistance = c.start;
    RenderSettings::fogEndDistance = c.end;
    EXPECT_NEAR(RenderSettings::fogAmount(c.distance), c.expect, 1e-5) << static_cast<int>(c.mode) << " at " << c.distance;
  }
  // Puts the shared settings back, as the last row would otherwise leave linear fog on for later
  // tests.
  RenderSettings::reset();
  EXPECT_FALSE(RenderSettings::fog);
}

namespace {
// Adds a headless render system, so scenes can be loaded and frames run without a window. The
// destructor resets the static settings, which outlive the engine of a single test.
struct SceneSettings : ::testing::Test, orca::testing::EngineFixture {
  SceneSettings() { engine.addSystem(RenderSystem::createHeadless()); }
  ~SceneSettings() override { RenderSettings::reset(); }
};
}  // namespace

TEST_F(SceneSettings, EachSceneStartsFromTheDefaultsAndAppliesItsOwn) {
  // The scene carries its settings in a component, so they reach the static values when the scene
  // is loaded, not when it is registered.
  engine.registerScene("Underwater", sceneFromCode([](Scene& s) {
    auto* r = s.create("Settings")->addComponent<SceneRenderSettings>();
    r->fog = true;
    r->fogColor = {0, 0.4f, 0.7f, 1};
    r->fogMode = FogMode::Exponential;
    r->fogDensity = 0.04f;
  }));
  engine.registerScene("Plain", sceneFromCode([](Scene&) {}));
  ASSERT_TRUE(engine.loadSceneNow("Underwater"));
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::fogMode, FogMode::Exponential);
  EXPECT_EQ(RenderSettings::fogColor, (Color{0, 0.4f, 0.7f, 1}));
  RenderSettings::fogDensity = 0.5f;  // scene code may change them at run time
  // The second scene has no settings component. Both the fog switched on by the first scene and
  // the density of 0.5 set by hand must give way to the defaults, off and 0.01.
  ASSERT_TRUE(engine.loadSceneNow("Plain"));
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
}

TEST_F(SceneSettings, TheHeadlessRendererDrawsNothingAndCallsNoOverlay) {
  auto* render = engine.system<RenderSystem>();
  ASSERT_TRUE(render->headless());
  bool called = false;
  // The overlay writes to a local flag by reference, so a single call in the three frames would be
  // seen.
  render->addOverlay(0, [&](int, int) { called = true; });
  frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(render->stats().drawCalls, 0);
  EXPECT_TRUE(render->readScreen().empty());
  EXPECT_TRUE(render->compileShaders().empty());
  EXPECT_EQ(render->dialect(), "none");
}

TEST(RegisterRender, DescribesTheRenderComponents) {
  // Fills the type registry, which the lookups below depend on.
  registerRender();
  for (const char* name : {"Camera", "Light", "LineRenderer", "MeshFilter", "MeshRenderer", "ParticleSystem",
                           "SceneRenderSettings"})
    EXPECT_NE(TypeRegistry::get().find(name), nullptr) << name;
  const ComponentType* cam = TypeRegistry::get().find("Camera");
  for (const char* f : {"clearFlags", "backgroundColor", "fieldOfView", "nearClipPlane", "farClipPlane", "depth",
                        "cullingMask", "targetTexture"})
    EXPECT_NE(cam->field(f), nullptr) << f;
  EXPECT_NE(TypeRegistry::get().find("ParticleSystem")->op("Play"), nullptr);
  const TypeDesc* fog = TypeRegistry::get().findType("FogMode");
  ASSERT_NE(fog, nullptr);
  // Starts at 0 so that the 3 checked below has to come from memberValue, which returns whether
  // the name was found and writes the number through its second argument.
  int v = 0;
  EXPECT_TRUE(fog->memberValue("ExponentialSquared", v));
  EXPECT_EQ(v, 3);
}
