/*
 * Chooses the scale the 3D world is drawn at and turns it into a pixel size.
 */
#include "engine/render/render_scale.hpp"

#include <algorithm>
#include <cmath>

namespace orca {

bool RenderScale::softwareRenderer(std::string_view name) {
  for (std::string_view soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (name.find(soft) != std::string_view::npos) return true;
  return false;
}

float RenderScale::resolve(float setting, std::string_view glRenderer) {
  // NaN needs its own test: it fails every comparison, so clamp would pass it on.
  if (std::isnan(setting) || setting <= 0) return softwareRenderer(glRenderer) ? kSoftware : 1.0f;
  return std::clamp(setting, kMin, 1.0f);
}

void RenderScale::scaledSize(int width, int height, float scale, int& outWidth, int& outHeight) {
  if (scale >= 1) {
    outWidth = std::max(width, 1);
    outHeight = std::max(height, 1);
    return;
  }
  // Halves round up: 801 pixels at 0.5 give 400.5, drawn as 401.
  outWidth = std::max(static_cast<int>(std::lround(width * scale)), 1);
  outHeight = std::max(static_cast<int>(std::lround(height * scale)), 1);
}

}  // namespace orca
