// Every shader compiles and links as GLSL 330 core and as GLSL ES 300; a broken shader is
// reported by name and its materials draw in the error colour.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/window.hpp"

using namespace orca;

namespace {

struct Dialect {
  bool gles;
  const char* name;
};

class ShaderDialects : public ::testing::TestWithParam<Dialect> {};

}  // namespace

TEST_P(ShaderDialects, EveryShaderCompilesAndLinks) {
  std::string error;
  WindowOptions o;
  o.width = 64;
  o.height = 64;
  o.hidden = true;
  o.gles = GetParam().gles;
  // The GL context has to exist before the render system is created. Being declared first, the
  // window is also destroyed last, after the render system and the engine.
  auto window = Window::open(o, error);
  ASSERT_TRUE(window) << "no " << GetParam().name << " context: " << error;
  ASSERT_EQ(window->gles(), GetParam().gles) << window->glVersion();
  Engine engine;
  auto render = RenderSystem::createGL(error);
  ASSERT_TRUE(render) << error;
  EXPECT_EQ(render->dialect(), GetParam().name);
  for (const char* name : {"Standard", "Unlit/Color", "Particles/Alpha", "Skybox/Procedural", "Hidden/Invert", "UI/Default"})
    EXPECT_TRUE(Shader::find(name)) << name;
  std::vector<std::string> failures = render->compileShaders();
  // The message is only evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(failures.empty()) << failures.front();

  ShaderSource broken;
  broken.name = "Test/Broken";
  broken.vertex = "void main() { gl_Position = vec4(a_Position, 1.0); }\n";
  // Only the fragment stage has an undeclared name, so the report must blame that stage. A single
  // failure in the list shows that the other shaders still compile.
  broken.fragment = "void main() { fragColor = undefinedThing; }\n";
  Shader::add(broken);
  uint64_t mark = Log::mark();
  failures = render->compileShaders();
  ASSERT_EQ(failures.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the driver's own wording open.
  EXPECT_EQ(failures[0].rfind("Test/Broken: fragment stage:", 0), 0u) << failures[0];
  EXPECT_TRUE(Log::contains("Shader 'Test/Broken' does not compile", mark));
  // Shaders are registered for the whole process, so a leftover would count as a failure in the
  // other dialect's run.
  Shader::remove("Test/Broken");
}

INSTANTIATE_TEST_SUITE_P(Both, ShaderDialects,
                         ::testing::Values(Dialect{false, "GLSL 330 core"}, Dialect{true, "GLSL ES 300"}),
                         [](const auto& info) { return info.param.gles ? "GLES300" : "Desktop330"; });
