/*
 * Builds and tears down the window, engine and renderer around each render test, and supplies the
 * scene helpers. SetUp must finish before a helper is used, since they all go through the engine
 * or renderer it creates. A test can call TearDown and SetUp itself to get a fresh scene.
 */
#include "tests/render/gl_fixture.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_generators.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace orca::testing {

void GlTest::SetUp() {
  std::string error;
  WindowOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.hidden = true;
  o.vsync = false;
  window_ = Window::open(o, error);
  ASSERT_TRUE(window_) << "no GL context for the render test: " << error;
  engine_ = std::make_unique<Engine>();
  engine_->screen.width = window_->drawableWidth();
  engine_->screen.height = window_->drawableHeight();
  auto rs = RenderSystem::createGL(error);
  ASSERT_TRUE(rs) << "the renderer did not start on " << window_->glVersion() << ": " << error;
  // The engine takes ownership of the renderer, so this plain pointer is valid only as long as
  // engine_ lives.
  render_ = engine_->addSystem(std::move(rs));
  RenderSettings::reset();
}

void GlTest::TearDown() {
  // The engine goes first because its renderer's GL objects need the window's context to be
  // released. The settings are global and outlive both, so they are reset too.
  engine_.reset();
  window_.reset();
  RenderSettings::reset();
}

Camera* GlTest::camera(vec3 position, Color background) {
  GameObject* o = engine_->createObject("Camera");
  o->tag = "MainCamera";
  o->transform().setPosition(position);
  auto* c = o->addComponent<Camera>();
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = background;
  return c;
}

GameObject* GlTest::cube(vec3 position, Color color, float size, const char* shader) {
  GameObject* o = engine_->createObject("Cube");
  o->transform().setPosition(position);
  o->addComponent<MeshFilter>()->mesh = meshes::cube(size);
  auto m = Material::create(shader);
  m->setColor(color);
  o->addComponent<MeshRenderer>()->setMaterial(m);
  return o;
}

Picture GlTest::frame() {
  engine_->step(1.0f / 60.0f);
  return render_->readScreen();
}

std::string str(Color c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return buf;
}

::testing::AssertionResult colorNear(Color a, Color e, float tol) {
  // Alpha is compared as well, and a difference equal to the tolerance still passes.
  if (std::abs(a.r - e.r) <= tol && std::abs(a.g - e.g) <= tol && std::abs(a.b - e.b) <= tol &&
      std::abs(a.a - e.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour " << str(a) << " is not within " << tol << " of " << str(e);
}

}  // namespace orca::testing
