/*
 * Checks the quads the UI produces, without comparing any pixels. The canvas tests call
 * drawCanvases() and measure the quads by their source object; the immediate mode test runs a
 * component's onGUI over several frames and reads Gui::drawn(). Expected rectangles are in screen
 * pixels with y pointing up, whereas rectangles passed to Gui count y down from the top of the
 * 1080 pixel screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas_draw.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/rect_mask.hpp"
#include "tests/engine/ui/reference_ui.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;
using Drawing = orca::testing::UiFixture;

namespace {

// The screen bounds of everything one object drew.
Rect boundsOf(const DrawList& list, const GameObject* o, int* count = nullptr) {
  // Starts inside out so that the first corner replaces both limits. If the object drew nothing,
  // the result stays at these huge values and cannot match an expected rectangle.
  vec2 lo(1e9f), hi(-1e9f);
  int n = 0;
  for (const UiQuad& q : list.quads)
    if (q.source == o) {
      ++n;
      for (vec2 c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    }
  if (count) *count = n;
  return rectMinMax(lo, hi);
}

void expectNear(const Rect& r, const Rect& want, float tol) {
  EXPECT_NEAR(r.x, want.x, tol);
  EXPECT_NEAR(r.y, want.y, tol);
  EXPECT_NEAR(r.width, want.width, tol);
  EXPECT_NEAR(r.height, want.height, tol);
}

Rect scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

TEST_F(Drawing, TheReferenceLayoutDrawsInPlaceAtEveryWindowSize) {
  auto ui = orca::testing::buildReferenceUi();
  // The three sizes share one aspect ratio, so a single factor fits both axes: 1280 / 1920 and 720
  // / 1080 are both 2/3.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine.screen.width = w, engine.screen.height = h;
    float s = static_cast<float>(w) / 1920.0f;
    DrawList list = drawCanvases();
    expectNear(boundsOf(list, ui.button), scaled(ui.buttonRect, s), 0.01f);
    // The bar shows its left half only.
    Rect bar = scaled(ui.barRect, s);
    expectNear(boundsOf(list, ui.bar), {bar.x, bar.y, bar.width * 0.5f, bar.height}, 0.01f);
    // The label's glyphs sit inside the button, centred, and drawn after it.
    int glyphs = 0;
    Rect label = boundsOf(list, ui.label, &glyphs);
    EXPECT_EQ(glyphs, 4);
    Rect button = scaled(ui.buttonRect, s);
    EXPECT_GT(label.x, button.x);
    EXPECT_LT(label.xMax(), button.xMax());
    // The allowance shrinks with the window but keeps a fixed pixel: at 960 wide it is 6 * 0.5 + 1
    // = 4 pixels.
    EXPECT_NEAR(label.center().x, button.center().x, 6.0f * s + 1);  // ink, not advances, is measured
    EXPECT_NEAR(label.center().y, button.center().y, 8.0f * s + 2);
    // A position in the list is a position in drawing order. An object that drew nothing yields
    // end(), so a missing button would fail the comparison below; a missing label is caught by the
    // glyph count above.
    auto first = [&](const GameObject* o) {
      return std::find_if(list.quads.begin(), list.quads.end(), [o](auto& q) { return q.source == o; });
    };
    EXPECT_LT(first(ui.button), first(ui.label));
  }
}

TEST_F(Drawing, GroupsFadeWhatIsBelowThemAndMasksClipIt) {
  GameObject* c = canvas("Canvas");
  GameObject* panel = rect(c, "Panel", {0, 0}, {200, 200});
  panel->addComponent<CanvasGroup>()->alpha = 0.5f;
  panel->addComponent<RectMask2D>();
  GameObject* wide = image(panel, "Wide", {0, 0}, {400, 100});
  wide->getComponent<Image>()->color = {1, 1, 1, 0.8f};
  image(c, "Hidden", {0, 0}, {10, 10})->getComponent<Image>()->setAlpha(0);
  DrawList list = drawCanvases();
  // ASSERT rather than EXPECT, because quads[0] is read next.
  ASSERT_EQ(list.quads.size(), 1u);  // the invisible image draws nothing
  // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(list.quads[0].color.a, 0.4f, 1e-6f);
  // Unmasked, the image would span x = 760 to 1160. The panel covers 860 to 1060, so 200 pixels of
  // width remain, while the height of 100 already fits.
  expectNear(boundsOf(list, wide), {860, 490, 200, 100}, 0.01f);
}

TEST_F(Drawing, FilledImagesShowTheirShareFromTheirOrigin) {
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    float amount;
    Rect expected;  // bounds of what shows, the image spanning (900, 500)-(1020, 580)
  };
  // A quarter of the 120 pixel width is 30, so filling from the right starts at 1020 - 30 = 990.
  // Half a turn from the top runs clockwise and covers the right half, x = 960 to 1020.
  const Case cases[] = {
      {"left to right", FillMethod::Horizontal, 0, 0.25f, {900, 500, 30, 80}},
      {"right to left", FillMethod::Horizontal, 1, 0.25f, {990, 500, 30, 80}},
      {"bottom up", FillMethod::Vertical, 0, 0.5f, {900, 500, 120, 40}},
      {"top down", FillMethod::Vertical, 1, 0.5f, {900, 540, 120, 40}},
      {"half a turn from the top", FillMethod::Radial360, 2, 0.5f, {960, 500, 60, 80}},
      {"a full turn", FillMethod::Radial360, 0, 1.0f, {900, 500, 120, 80}},
  };
  GameObject* c = canvas("Canvas");
  Image* img = image(c, "Fill", {0, 0}, {120, 80})->getComponent<Image>();
  img->type = ImageType::Filled;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    img->fillMethod = k.method;
    img->fillOrigin = k.origin;
    img->setFillAmount(k.amount);
    expectNear(boundsOf(drawCanvases(), &img->gameObject()), k.expected, 0.01f);
  }
  // An amount of zero produces no quad at all, not one of zero size.
  img->setFillAmount(0);
  EXPECT_TRUE(drawCanvases().quads.empty());
}

namespace {
// The panel's state lives here because each onGUI call passes in the current slider value and tab
// and stores what comes back. The test resets all three before it starts.
int g_guiClicks = 0;
float g_guiValue = 0;
int g_guiTab = 0;
struct GuiPanel : Component {
  void onGUI() override {
    if (Gui::button({100, 100, 200, 50}, "Go")) ++g_guiClicks;
    g_guiValue = Gui::horizontalSlider({100, 200, 212, 20}, g_guiValue, 0, 20);
    g_guiTab = Gui::toolbar({100, 300, 300, 30}, g_guiTab, {"Red", "Green", "Blue"});
    Gui::label({500, 100, 200, 40}, "Score", GUIStyle{24, {1, 1, 0, 1}, TextAnchor::UpperLeft, false, nullptr});
  }
};
}  // namespace

TEST_F(Drawing, TheImmediateModeGuiReactsToThePointerInRectanglesFromTheTopLeft) {
  g_guiClicks = 0, g_guiValue = 0, g_guiTab = 0;
  make("Panel")->addComponent<GuiPanel>();
  frames(1);
  // (200, 125) from the top-left is (200, 955) from the bottom-left.
  click({200, 955});
  EXPECT_EQ(g_guiClicks, 1);
  // Pressed inside, released outside: no click.
  pointer->press({200, 955});
  // A frame after each pointer action lets the panel see the press, the move and the release one
  // at a time.
  frames(1);
  pointer->moveTo({900, 100});
  frames(1);
  pointer->release();
  frames(1);
  EXPECT_EQ(g_guiClicks, 1);
  // A slider follows a held pointer; a toolbar picks the entry clicked.
  drag({106, 870}, {206, 870}, 2);
  // The slider spans x = 100 to 312, so 206 is its middle and gives 10 on the range 0 to 20. Its y
  // of 200 to 220 from the top is 860 to 880 from the bottom.
  EXPECT_NEAR(g_guiValue, 10.0f, 0.01f);
  // Three entries share 300 pixels from x = 100, so x = 350 falls in the third, which has index 2.
  click({350, 765});
  EXPECT_EQ(g_guiTab, 2);
  // The label's glyphs are drawn inside its rectangle, in screen coordinates.
  const DrawList& drawn = Gui::drawn();
  // The label's y of 100 to 140 from the top becomes 940 to 980 from the bottom. Only quads with
  // an atlas count, one for each of the five letters of Score.
  int inLabel = 0;
  for (const UiQuad& q : drawn.quads)
    if (q.atlas && q.corners[0].x >= 500 && q.corners[2].x <= 700 && q.corners[0].y >= 940 && q.corners[2].y <= 980) {
      ++inLabel;
      EXPECT_EQ(q.color, (Color{1, 1, 0, 1}));
    }
  EXPECT_EQ(inLabel, 5);
}
