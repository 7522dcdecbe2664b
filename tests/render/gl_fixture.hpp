// A real GL context for render tests: a hidden window, an engine with the GL renderer, and
// helpers to place a camera and simple objects and to read the picture back.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"

namespace orca::testing {

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A camera tagged "MainCamera" at `position` looking along +z, clearing to `background`.
  Camera* camera(vec3 position = {0, 0, 0}, Color background = {0, 0, 0, 1});
  // A cube of `size` at `position` with a fresh material on `shader` coloured `color`.
  GameObject* cube(vec3 position, Color color, float size = 1.0f, const char* shader = "Unlit/Color");
  // Renders one frame and reads it back.
  Picture frame();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  RenderSystem* render_ = nullptr;
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;
};

// Plain colours the render tests paint and look for.
namespace colors {
inline const Color kRed{1, 0, 0, 1};
inline const Color kGreen{0, 1, 0, 1};
inline const Color kBlue{0, 0, 1, 1};
inline const Color kCyan{0, 1, 1, 1};
inline const Color kYellow{1, 1, 0, 1};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
}  // namespace colors

// Colour channels within `tolerance` (0..1) of each other.
::testing::AssertionResult colorNear(Color actual, Color expected, float tolerance = 3.0f / 255.0f);
std::string str(Color c);

}  // namespace orca::testing
