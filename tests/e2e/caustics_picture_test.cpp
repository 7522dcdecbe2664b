// The sea floor's caustics on a real GL context: through a projector at a known placement the
// floor shows the pattern the projector's published matrix lays there (the same sum worked out
// by a bare reference shader), and the projector really moves the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/window.hpp"
#include "game/register_game.hpp"

namespace {

constexpr const char* kMatrix = "_projectiveMatrCausticScale";

// The floor's light written out bare, with no fog and no local lights.
const char* kReferenceFragment = R"(
uniform vec4 _Color;
uniform sampler2D _CausticTex;
uniform float _CausticScale;
uniform float _CausticStrength;
uniform mat4 _projectiveMatrCausticScale;
void main() {
  vec3 n = normalize(v_Normal);
  vec2 p = (_projectiveMatrCausticScale * vec4(v_WorldPos, 1.0)).xy * _CausticScale;
  float a = texture(_CausticTex, p).r;
  float b = texture(_CausticTex, p * 1.37).r;
  float depthFade = clamp(1.0 + v_WorldPos.y / 80.0, 0.4, 1.0);
  float caustic = min(a, b) * _CausticStrength * clamp(n.y * 0.8 + 0.2, 0.0, 1.0) * depthFade;
  vec3 lit = (_Color * v_Color).rgb * (u_Ambient.rgb + u_LightColor.rgb * (max(dot(n, u_LightDir), 0.0) + caustic));
  fragColor = vec4(lit, 1.0);
}
)";

class CausticsPicture : public ::testing::Test {
 protected:
  static constexpr int kSize = 96;

  void SetUp() override {
    std::string error;
    orca::WindowOptions o;
    o.width = kSize;
    o.height = kSize;
    o.hidden = true;
    o.vsync = false;
    window_ = orca::Window::open(o, error);
    ASSERT_TRUE(window_) << "no GL context: " << error;
    engine_ = std::make_unique<orca::Engine>();
    engine_->screen.width = window_->drawableWidth();
    engine_->screen.height = window_->drawableHeight();
    static bool registered = (orca::registerRender(), game::registerGame(), true);
    (void)registered;
    auto render = orca::RenderSystem::createGL(error);
    ASSERT_TRUE(render) << error;
    render_ = engine_->addSystem(std::move(render));
    orca::RenderSettings::reset();
    orca::RenderSettings::fog = false;
    orca::RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1};

    orca::GameObject* cam = engine_->createObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 6, 0});
    cam->transform().setEulerAngles({90, 0, 0});  // looking straight down
    auto* c = cam->addComponent<orca::Camera>();
    c->clearFlags = orca::CameraClearFlags::SolidColor;
    c->backgroundColor = {0, 0, 0, 1};
    orca::GameObject* sun = engine_->createObject("Sun");
    sun->transform().setEulerAngles({90, 0, 0});
    sun->addComponent<orca::Light>()->intensity = 0.6f;

    floor_ = engine_->createObject("Floor");
    floor_->transform().setPosition({0, -10, 0});  // its top face at height 0
    floor_->addComponent<orca::MeshFilter>()->mesh = orca::meshes::cube(20.0f);
    caustics_ = orca::Material::create("Underwater/Caustics");
    caustics_->setColor({0.8f, 0.7f, 0.5f, 1});
    caustics_->setFloat("_CausticScale", 0.35f);
    caustics_->setFloat("_CausticStrength", 1.5f);
    caustics_->setFloat("_CausticSpeed", 0.0f);  // the same pattern in every frame
    floor_->addComponent<orca::MeshRenderer>()->setMaterial(caustics_);
  }

  void TearDown() override {
    orca::Shader::setGlobalMatrix(kMatrix, orca::mat4(0));
    engine_.reset();
    window_.reset();
    orca::RenderSettings::reset();
  }

  orca::Picture frame() {
    engine_->step(1.0f / 60.0f);
    return render_->readScreen();
  }

  static float channelDifference(const orca::Picture& a, const orca::Picture& b) {
    float most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]) / 255.0f);
    return most;
  }

  std::unique_ptr<orca::Window> window_;
  std::unique_ptr<orca::Engine> engine_;
  orca::RenderSystem* render_ = nullptr;
  orca::GameObject* floor_ = nullptr;
  std::shared_ptr<orca::Material> caustics_;
};

TEST_F(CausticsPicture, TheFloorShowsThePatternTheProjectorLays) {
  // A projector turned, scaled and moved: the pattern lies across the floor at a slant.
  orca::mat4 projector = glm::translate(orca::mat4(1), orca::vec3(0.3f, -0.2f, 0)) *
                         glm::rotate(orca::mat4(1), 0.6f, orca::vec3(0, 0, 1)) *
                         glm::rotate(orca::mat4(1), glm::radians(90.0f), orca::vec3(1, 0, 0)) *
                         glm::scale(orca::mat4(1), orca::vec3(1.3f));
  orca::Shader::setGlobalMatrix(kMatrix, projector);
  frame();
  const orca::Picture game = frame();

  orca::ShaderSource s;
  s.name = "Test/CausticsReference";
  s.vertex = orca::meshVertexShader();
  s.fragment = std::string(orca::meshFragmentInputs()) + kReferenceFragment;
  auto reference = std::make_shared<orca::Material>(orca::Shader::add(s), "reference caustics");
  for (const char* name : {"_CausticScale", "_CausticStrength"}) reference->setFloat(name, caustics_->getFloat(name));
  reference->setColor(caustics_->color());
  reference->setTexture("_CausticTex", caustics_->getTexture("_CausticTex"));
  floor_->getComponent<orca::MeshRenderer>()->setMaterial(reference);
  const orca::Picture expected = frame();

  ASSERT_EQ(game.rgba.size(), expected.rgba.size());
  EXPECT_LE(channelDifference(game, expected), 3.0f / 255.0f);
  // The pattern is there: the floor is not one flat colour.
  uint8_t lo = 255, hi = 0;
  for (size_t i = 1; i < game.rgba.size(); i += 4) {
    lo = std::min(lo, game.rgba[i]);
    hi = std::max(hi, game.rgba[i]);
  }
  EXPECT_GT(hi - lo, 20);

  // Without a projector the pattern lies flat on x and z instead: another picture.
  orca::Shader::setGlobalMatrix(kMatrix, orca::mat4(0));
  floor_->getComponent<orca::MeshRenderer>()->setMaterial(caustics_);
  EXPECT_GT(channelDifference(frame(), game), 20.0f / 255.0f);
}

}  // namespace
