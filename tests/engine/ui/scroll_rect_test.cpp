#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;

namespace {

// A row of content three views wide in a 400 × 100 view, scrolling sideways; x = 0 shows its
// left end and x = -800 its right end.
struct Scrolling : orca::testing::UiFixture {
  GameObject* root = canvas("UI");
  GameObject* viewObject = image(root, "View", {0, 0}, {400, 100});
  ScrollRect* scroll = viewObject->addComponent<ScrollRect>();
  RectTransform* row = nullptr;
  Scrolling() {
    GameObject* c = rect(viewObject, "Row", {0, 0}, {1200, 100}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    c->addComponent<Image>();
    row = c->getComponent<RectTransform>();
    row->anchoredPosition = {-200, 0};  // somewhere in the middle
    scroll->content = row;
    scroll->vertical = false;
    frames(1);
  }
  float x() const { return row->anchoredPosition.x; }
  // Presses in the view, moves left by `by` pixels over `steps` frames, holds still for
  // `holdFrames`, releases.
  void flick(float by, int steps, int holdFrames = 0) {
    vec2 from = centre(viewObject);
    pointer->press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      pointer->moveTo(from - vec2(by * static_cast<float>(i) / steps, 0));
      frames(1);
    }
    frames(holdFrames);
    pointer->release();
    frames(1);
  }
};

}  // namespace

TEST_F(Scrolling, AFlickGlidesOnSlowingDownAndAHeldFingerDoesNot) {
  flick(120, 6);
  const float released = x();
  frames(10);
  const float glided = released - x();
  EXPECT_GT(glided, 20.0f) << "a flick goes on moving after the finger lifts";
  const float before = x();
  frames(10);
  EXPECT_LT(before - x(), glided) << "and slows down";
  frames(300);
  const float settled = x();
  frames(5);
  EXPECT_EQ(x(), settled) << "and stops";

  flick(120, 6, 30);  // the finger stays still for half a second before it lifts
  const float held = x();
  frames(10);
  EXPECT_NEAR(x(), held, 1.0f);
}

TEST_F(Scrolling, AGlideStopsAtTheEndAndWithoutInertiaThereIsNone) {
  flick(500, 4);
  frames(120);
  EXPECT_FLOAT_EQ(x(), -800.0f);
  frames(5);
  EXPECT_FLOAT_EQ(x(), -800.0f);

  row->anchoredPosition = {-200, 0};
  scroll->inertia = false;
  flick(120, 6);
  const float released = x();
  frames(10);
  EXPECT_FLOAT_EQ(x(), released);
}
