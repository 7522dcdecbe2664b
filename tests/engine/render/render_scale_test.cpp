/*
 * Checks how the render scale is chosen from a setting and a renderer name, and how a scale turns
 * a window size into a whole number of pixels.
 */
#include "engine/render/render_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace orca;

TEST(RenderScale, AutomaticHalvesOnSoftwareRenderersOnly) {
  struct Case {
    float setting;
    const char* renderer;
    float expect;
  };
  // Zero, a negative number and NaN all leave the choice to the renderer's name. Other settings
  // are kept within kMin to 1, so 0.1 is raised and 7 is lowered.
  const Case cases[] = {
      {0, "llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f},
      {0, "softpipe", 0.5f},
      {0, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1},
      {0, "", 1},
      {-1, "llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f},
      {NAN, "llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f},
      {1, "llvmpipe (LLVM 15.0.6, 256 bits)", 1},  // asked for: kept
      {0.75f, "Mali-G52", 0.75f},
      {0.1f, "Mali-G52", RenderScale::kMin},
      {7, "Mali-G52", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenderScale::resolve(c.setting, c.renderer), c.expect) << c.setting << " on " << c.renderer;
}

TEST(RenderScale, ScaledSizesRoundAndNeverVanish) {
  struct Case {
    int w, h;
    float scale;
    int ew, eh;
  };
  // For 1281 x 721 at 0.5 the exact sizes are 640.5 and 360.5, giving 641 and 361. For 3 x 1 at
  // 0.25 they are 0.75 and 0.25: the first rounds to 1, and the second would round to 0 but is
  // held at 1.
  const Case cases[] = {
      {1280, 720, 0.5f, 640, 360}, {1280, 720, 1, 1280, 720}, {1280, 720, 0.75f, 960, 540},
      {1281, 721, 0.5f, 641, 361},  // halves round up
      {3, 1, 0.25f, 1, 1},          {0, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    RenderScale::scaledSize(c.w, c.h, c.scale, w, h);
    EXPECT_EQ(w, c.ew) << c.w << " x " << c.h << " at " << c.scale;
    EXPECT_EQ(h, c.eh) << c.w << " x " << c.h << " at " << c.scale;
  }
}
