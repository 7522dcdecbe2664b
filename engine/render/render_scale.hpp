// The render scale: the share of a camera's pixels (in each direction) the 3D world is drawn
// at before the camera's last full-screen pass stretches it over the screen. The HUD and the
// other overlays are drawn afterwards at the screen's full size. Software renderers pay for
// every pixel on the CPU, so "automatic" draws the world at half size on them.
#pragma once
#include <string_view>

namespace orca {

struct RenderScale {
  static constexpr float kMin = 0.25f;      // below this the world is a smear
  static constexpr float kSoftware = 0.5f;  // what "automatic" picks on a software renderer

  // Whether the GL_RENDERER string names a renderer that draws on the CPU.
  static bool softwareRenderer(std::string_view glRenderer);
  // The scale to draw at: `setting` in kMin..1 (values outside are clamped to that range,
  // NaN counts as automatic), or automatic (0 or less): kSoftware on a software renderer, 1
  // elsewhere.
  static float resolve(float setting, std::string_view glRenderer);
  // The size of a `width` × `height` picture drawn at `scale`, rounded, at least 1 × 1.
  static void scaledSize(int width, int height, float scale, int& outWidth, int& outHeight);
};

}  // namespace orca
