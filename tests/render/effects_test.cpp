// Fog, sky, light and full-screen passes on a real GL context.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/sun_shafts.hpp"
#include "tests/render/gl_fixture.hpp"

using namespace orca;
using namespace orca::testing::colors;
using orca::testing::colorNear;

namespace {

// Renders small scenes with known colours and compares single pixels with values worked out by
// hand or by blending two colours here, where t is the share of the second colour. Most tests set
// global render settings or camera components, render, change one thing and render again, so the
// difference comes from that change. Shaders and global matrices live outside the fixture's
// engine, so the tests that add them also remove them at their end.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

struct Effects : orca::testing::GlTest {
  // Steps the engine and renders anew on each call, so it shows the settings in force at that
  // moment.
  Color centre() {
    Picture img = frame();
    return img.pixel(img.width / 2, img.height / 2);
  }
};

// A pass that draws the picture through a material.
struct MaterialPass : ImageEffect {
  // Must be set before the next frame is rendered, since onRenderImage dereferences it.
  std::shared_ptr<Material> material;
  void onRenderImage(RenderTexture& src, RenderTexture& dst) override { Graphics::blit(src, dst, *material); }
};

// Registers the shader under a global name; the test that uses it removes that name when done.
std::shared_ptr<Material> keepRedOnly() {
  ShaderSource s;
  s.name = "Test/KeepRed";
  s.vertex = Shader::fullScreenVertex();
  s.fragment = "in vec2 v_UV;\nuniform sampler2D _MainTex;\nvoid main() { fragColor = vec4(texture(_MainTex, v_UV).r, 0.0, 0.0, 1.0); }\n";
  // Depth and culling are off so that the full-screen geometry covers each pixel whatever its
  // depth or winding.
  s.depthTest = false;
  s.depthWrite = false;
  s.cull = CullMode::Off;
  return std::make_shared<Material>(Shader::add(s), "keep red");
}

}  // namespace

TEST_F(Effects, FogTintsADistantObjectTowardTheFogColour) {
  struct Case {
    FogMode mode;
    float density, start, end;
  };
  const Color fog{0, 0.4f, 0.7f, 1};
  camera();
  cube({0, 0, 22}, kWhite, 4);  // the face the centre pixel sees is 20 away
  RenderSettings::fog = true;
  RenderSettings::fogColor = fog;
  for (const Case& c : {Case{FogMode::Exponential, 0.05f, 0, 0}, Case{FogMode::ExponentialSquared, 0.04f, 0, 0},
                        Case{FogMode::Linear, 0, 5, 45}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    RenderSettings::fogMode = c.mode;
    RenderSettings::fogDensity = c.density;
    RenderSettings::fogStartDistance = c.start;
    RenderSettings::fogEndDistance = c.end;
    // By the usual fog formulas the three cases give about 0.63, 0.47 and 0.375 at distance 20.
    // The bounds below keep the amount away from 0 and 1, where plain white or pure fog would pass
    // without any blending.
    float amount = RenderSettings::fogAmount(20);
    ASSERT_GT(amount, 0.2f);
    ASSERT_LT(amount, 0.9f);
    // For the linear case, (20 - 5) / (45 - 5) = 0.375 turns white into about (0.63, 0.78, 0.89).
    EXPECT_TRUE(colorNear(centre(), mix(kWhite, fog, amount), 4.0f / 255));
  }
  RenderSettings::fog = false;
  EXPECT_TRUE(colorNear(centre(), kWhite));
}

TEST_F(Effects, NearerObjectsTakeLessFog) {
  camera();
  // The cube's front face is 3 away here and 30 away after the move, which by the exponential
  // formula leaves about 0.86 and 0.22 of the red.
  GameObject* c = cube({0, 0, 4}, kWhite, 2);
  RenderSettings::fog = true;
  RenderSettings::fogColor = kBlue;
  RenderSettings::fogMode = FogMode::Exponential;
  RenderSettings::fogDensity = 0.05f;
  Color nearColor = centre();
  c->transform().setPosition({0, 0, 31});
  Color farColor = centre();
  EXPECT_GT(nearColor.r, farColor.r + 0.3f);
  // White and the blue fog both have full blue, so blending leaves that channel at 1 at any
  // distance.
  EXPECT_GT(farColor.b, 0.99f);
}

TEST_F(Effects, AFullScreenPassThatInvertsColoursInvertsThem) {
  Camera* cam = camera({0, 0, 0}, kBlue);
  cube({0, 0, 5}, kRed);
  cam->gameObject().addComponent<MaterialPass>()->material = Material::create("Hidden/Invert");
  Picture img = frame();
  // Each channel becomes 1 minus itself while alpha stays 1: the red cube turns cyan and the blue
  // background yellow.
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight / 2), {0, 1, 1, 1}));
  EXPECT_TRUE(colorNear(img.pixel(2, 2), {1, 1, 0, 1}));
  EXPECT_EQ(render_->stats().passes, 1);
}

TEST_F(Effects, PassesRunInComponentOrderAndDisabledOnesAreSkipped) {
  Camera* cam = camera({0, 0, 0}, kBlue);
  cube({0, 0, 5}, kRed);
  auto* invert = cam->gameObject().addComponent<MaterialPass>();
  invert->material = Material::create("Hidden/Invert");
  auto* red = cam->gameObject().addComponent<MaterialPass>();
  red->material = keepRedOnly();
  // Invert, then keep red: a red cube becomes cyan, then black; the blue sky yellow, then red.
  Picture img = frame();
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight / 2), {0, 0, 0, 1}));
  EXPECT_TRUE(colorNear(img.pixel(2, 2), kRed));
  // With the inversion skipped, the red cube passes through unchanged and the blue background has
  // no red to keep, so the two results swap.
  invert->setEnabled(false);
  img = frame();
  EXPECT_TRUE(colorNear(img.pixel(kWidth / 2, kHeight / 2), kRed));
  EXPECT_TRUE(colorNear(img.pixel(2, 2), {0, 0, 0, 1}));
  EXPECT_EQ(render_->stats().passes, 1);
  Shader::remove("Test/KeepRed");
}

TEST_F(Effects, ProceduralSkyFillsTheBackgroundAboveAndBelowTheHorizon) {
  Camera* cam = camera();
  cam->clearFlags = CameraClearFlags::Skybox;
  auto sky = Material::create("Skybox/Procedural");
  sky->setColor("_SkyTint", kBlue);
  sky->setColor("_HorizonColor", kWhite);
  sky->setColor("_GroundColor", kRed);
  RenderSettings::skybox = sky;
  Picture img = frame();
  // Row 0 is the top of the picture, so the first sample looks above the horizon and the second
  // below it.
  Color top = img.pixel(kWidth / 2, 0), bottom = img.pixel(kWidth / 2, kHeight - 1);
  EXPECT_GT(top.b, top.r + 0.2f);
  EXPECT_GT(bottom.r, bottom.b + 0.2f);
  // Without a sky material the camera clears to its colour.
  RenderSettings::skybox.reset();
  cam->backgroundColor = {0, 1, 0, 1};
  EXPECT_TRUE(colorNear(frame().pixel(kWidth / 2, 0), {0, 1, 0, 1}));
}

TEST_F(Effects, DirectionalLightBrightensFacesTurnedToIt) {
  camera();
  cube({0, 0, 5}, {0.5f, 0.5f, 0.5f, 1}, 1, "Standard");
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  Color ambientOnly = centre();
  // Ambient light alone gives 0.5 * 0.2 = 0.1. The white light adds 0.5 * 1 on the facing side,
  // which makes the 0.6 expected below.
  EXPECT_TRUE(colorNear(ambientOnly, {0.1f, 0.1f, 0.1f, 1}, 4.0f / 255));
  GameObject* sun = engine_->createObject("Sun");
  sun->addComponent<Light>()->color = kWhite;  // shines along +z, onto the cube's front face
  EXPECT_TRUE(colorNear(centre(), {0.6f, 0.6f, 0.6f, 1}, 4.0f / 255));
  sun->transform().setEulerAngles({0, 180, 0});  // now from behind the cube
  EXPECT_TRUE(colorNear(centre(), ambientOnly, 2.0f / 255));
}

TEST_F(Effects, GlobalMatricesReachEveryShaderThatDeclaresThem) {
  ShaderSource s;
  s.name = "Test/GlobalMatrix";
  s.vertex = "void main() { gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0); }\n";
  s.fragment = "uniform mat4 _projectiveMatrWaves;\nvoid main() { fragColor = _projectiveMatrWaves * vec4(1.0, 0.0, 0.0, 0.0); }\n";
  auto shader = Shader::add(s);
  camera();
  GameObject* c = cube({0, 0, 5}, kWhite);
  c->getComponent<MeshRenderer>()->setMaterial(std::make_shared<Material>(shader));
  mat4 m(0);
  // The fragment shader multiplies the matrix by (1, 0, 0, 0), which picks out exactly this
  // column.
  m[0] = vec4(0, 1, 0, 1);  // the first column comes out as the colour
  Shader::setGlobalMatrix("_projectiveMatrWaves", m);
  EXPECT_TRUE(colorNear(centre(), {0, 1, 0, 1}));
  // A second value after a rendered frame shows that a changed global reaches a shader already in
  // use.
  m[0] = vec4(1, 0, 1, 1);
  Shader::setGlobalMatrix("_projectiveMatrWaves", m);
  EXPECT_TRUE(colorNear(centre(), {1, 0, 1, 1}));
  // Globals and registered shaders would otherwise carry over into later tests.
  Shader::clearGlobals();
  Shader::remove("Test/GlobalMatrix");
}

TEST_F(Effects, SunShaftsBrightenAroundTheLightPointOnlyWhileItIsAhead) {
  Camera* cam = camera({0, 0, 0}, {0.05f, 0.05f, 0.2f, 1});
  cube({0, 0, 20}, kWhite, 2);
  GameObject* light = engine_->createObject("SunShaftTarget");
  light->transform().setPosition({0, 0, 20});
  // The reference picture is taken before the component is added, with the same scene and camera.
  const Picture plain = frame();
  auto* shafts = cam->gameObject().addComponent<SunShafts>();
  shafts->sunTransform = light;
  shafts->sunShaftIntensity = 5;
  auto brightness = [](Color c) { return c.r + c.g + c.b; };
  for (ShaftsScreenBlendMode mode : {ShaftsScreenBlendMode::Screen, ShaftsScreenBlendMode::Add}) {
    SCOPED_TRACE(static_cast<int>(mode));
    shafts->screenBlendMode = mode;
    Picture lit = frame();
    // Beside the cube, towards the edge: the shafts reach there.
    int x = kWidth / 2 + 14, y = kHeight / 2;
    EXPECT_GT(brightness(lit.pixel(x, y)), brightness(plain.pixel(x, y)) + 0.1f);
    EXPECT_TRUE(colorNear(lit.pixel(2, 2), plain.pixel(2, 2), 2.0f / 255));  // far corner untouched
  }
  light->transform().setPosition({0, 0, -20});  // behind the camera
  Picture behind = frame();
  // Compared byte for byte: with the light behind the camera the effect must leave the picture
  // exactly as it was.
  EXPECT_EQ(behind.rgba, plain.rgba);
}
