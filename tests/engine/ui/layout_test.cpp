/*
 * Checks where UI rectangles land on the screen and how they stay in step with their Transforms.
 * Elements are placed by anchors, pivot, position and size, and uiScreenRect gives the result in
 * screen pixels from the bottom-left corner. The canvas is laid out for 1920 x 1080 and scaled to
 * other window sizes. Tests that move an element run a frame before reading the side that has to
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;
using Layout = orca::testing::UiFixture;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}
}  // namespace

TEST_F(Layout, AnchorsPivotAndSizePlaceRectanglesInScreenPixelsAtEveryWindowSize) {
  struct Case {
    const char* what;
    vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect atReference;  // 1920 × 1080; at 1280 × 720 everything is two thirds of it
  };
  // Size is added to the span between the anchors: stretched over 1920 with -40 gives 1880.
  // Position places the pivot relative to the anchors: in the top-right case the pivot is at
  // (1910, 1070), and taking off the size of 100 x 50 gives (1810, 1020).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}, {760, 490, 400, 100}},
      {"offset from centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {400, 100}, {860, 440, 400, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1810, 1020, 100, 50}},
      {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50}, {30, 40, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1880, 1040}},
      {"bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {0, 10, 1920, 80}},
  };
  GameObject* c = canvas("Canvas");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GameObject* o = rect(c, k.what, k.pos, k.size, k.anchorMin, k.anchorMax, k.pivot);
    engine.screen.width = 1920, engine.screen.height = 1080;
    expectRect(*uiScreenRect(*o), k.atReference.x, k.atReference.y, k.atReference.width, k.atReference.height);
    // No frame runs between the change of window size and the read, so the rectangle has to be
    // worked out from the current size.
    engine.screen.width = 1280, engine.screen.height = 720;
    float s = 2.0f / 3.0f;
    expectRect(*uiScreenRect(*o), k.atReference.x * s, k.atReference.y * s, k.atReference.width * s,
               k.atReference.height * s);
  }
}

TEST_F(Layout, NestedRectanglesLayOutInsideTheirParents) {
  GameObject* c = canvas("Canvas");
  GameObject* panel = rect(c, "Panel", {0, 0}, {800, 400});
  // Anchored along the panel's top edge with its pivot at its own top. The panel spans x = 560 to
  // 1360 and its top is at y = 740, so the child is 800 - 20 = 780 wide and starts at y = 740 -
  // 100 = 640.
  GameObject* child = rect(panel, "Child", {0, 0}, {-20, 100}, {0, 1}, {1, 1}, {0.5f, 1});
  expectRect(*uiScreenRect(*child), 570, 640, 780, 100);
  // Only the parent changes: the child becomes 1000 - 20 = 980 wide, still centred on x = 960.
  RectTransform::of(*panel)->sizeDelta = {1000, 400};
  expectRect(*uiScreenRect(*child), 470, 640, 980, 100);
}

TEST_F(Layout, ScaleFactorBlendsWidthAndHeightByMatch) {
  struct Case {
    int w, h;
    float match, expected;
  };
  // The blend is geometric, not linear. At 1920 x 540 the ratios are 1 and 0.5, and a match of 0.5
  // gives the square root of 0.5, about 0.707, instead of 0.75. The one pixel window gives 1/1440,
  // small but not zero.
  const Case cases[] = {{1920, 1080, 0.5f, 1.0f},     {3840, 2160, 0.0f, 2.0f}, {1280, 720, 1.0f, 2.0f / 3.0f},
                        {1920, 540, 0.0f, 1.0f},      {1920, 540, 1.0f, 0.5f},  {1920, 540, 0.5f, std::sqrt(0.5f)},
                        {1, 1, 0.5f, std::sqrt(1.0f / 1920 / 1080)}};
  Canvas* c = canvas("Canvas")->getComponent<Canvas>();
  for (const Case& k : cases) {
    engine.screen.width = k.w, engine.screen.height = k.h;
    c->matchWidthOrHeight = k.match;
    EXPECT_NEAR(c->scaleFactor(), k.expected, 1e-5f) << k.w << "x" << k.h << " match " << k.match;
  }
}

TEST_F(Layout, TheTransformFollowsTheRectangleAndMovesFromCodeAreKept) {
  GameObject* c = canvas("Canvas");
  GameObject* o = rect(c, "Handle", {100, 0}, {50, 50});
  RectTransform* r = RectTransform::of(*o);
  frames(1);
  // The world position of an element is its pivot in screen pixels.
  EXPECT_TRUE(math::approximately(o->transform().position(), vec3(1060, 540, 0)));
  // Moved through the Transform (as a dragged picture is): the rectangle follows.
  o->transform().setPosition({300, 200, 0});
  frames(1);
  // The anchor is the canvas centre, so the new position is (300 - 960, 200 - 540). The left edge
  // is half of the 50 pixel width further left, at 275.
  EXPECT_EQ(r->anchoredPosition, vec2(-660, -340));
  EXPECT_NEAR(uiScreenRect(*o)->x, 275, 0.01f);
  // Moved through the rectangle (as a tween does): the Transform follows.
  r->anchoredPosition = {0, 0};
  frames(1);
  EXPECT_TRUE(math::approximately(o->transform().position(), vec3(960, 540, 0)));
  // Scaled through the Transform.
  o->transform().setLocalScale(vec3(2));
  // A scale of 2 doubles the drawn width, and both checks hold without running a frame.
  EXPECT_NEAR(uiScreenRect(*o)->width, 100, 0.01f);
  EXPECT_EQ(r->scale, vec3(2));
}

TEST_F(Layout, ACopyPlacedByCodeBeforeItsFirstLayoutKeepsItsPlace) {
  GameObject* c = canvas("Canvas");
  GameObject* background = rect(c, "Background", {0, 0}, {1920, 1080});
  GameObject* tmpl = rect(c, "Bubble", {0, 0}, {80, 80});
  tmpl->setActive(false);
  frames(1);
  // Copied at the world origin, put under the background keeping its world position, then
  // scaled and moved in local coordinates.
  GameObject* bubble = engine.instantiate(*tmpl, vec3(0), quat(1, 0, 0, 0));
  // The true keeps the world position, so under a parent whose pivot is at (960, 540) the local
  // position becomes (-960, -540).
  bubble->transform().setParent(&background->transform(), true);
  bubble->transform().setLocalScale(vec3(0.5f));
  // Local (-960, -540) plus (100, -262) is (-860, -802), which is (100, -262) on the screen. The
  // first layout must take over this place instead of resetting it to the copied anchored
  // position.
  bubble->transform().setLocalPosition(bubble->transform().localPosition() + vec3(100, -262, 0));
  bubble->setActive(true);
  frames(1);
  Rect r = *uiScreenRect(*bubble);
  EXPECT_NEAR(r.center().x, 100, 0.01f);
  EXPECT_NEAR(r.center().y, -262, 0.01f);
  EXPECT_NEAR(r.width, 40, 0.01f);
}

// Covers both ways to have no rectangle: a RectTransform with no canvas above it, and an object
// with no RectTransform. Callers get an empty optional and must check it before use.
TEST_F(Layout, UiObjectsWithoutACanvasHaveNoScreenRectangle) {
  GameObject* loose = make("Loose");
  loose->addComponent<RectTransform>();
  EXPECT_FALSE(uiScreenRect(*loose).has_value());
  EXPECT_FALSE(uiScreenRect(*make("Plain")).has_value());
}
