/*
 * Exercises sliders, toggles, dropdowns, scrollbars, input fields and images through their setters
 * and through simulated pointer and keyboard input. Where a control has a listener, the test
 * collects what it hears in a vector and compares the whole sequence, so a missing, repeated or
 * reordered notification fails. Tests that use the pointer build the control, run a frame, and
 * then click or drag. Positions given to the pointer are screen pixels, with the canvas centre at
 * (960, 540).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/describe.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;
using Controls = orca::testing::UiFixture;

TEST_F(Controls, ASliderSetFromCodeFiresItsListenerOncePerChange) {
  GameObject* c = canvas("Canvas");
  GameObject* o = rect(c, "Slider", {0, 0}, {400, 40});
  Slider* s = o->addComponent<Slider>();
  std::vector<float> heard;
  s->onValueChanged.addListener([&](float v) { heard.push_back(v); });
  s->setValue(0.5f);
  s->setValue(0.5f);               // unchanged: nothing
  s->setValue(7.0f);               // clamped to the maximum
  // Stores the value but skips the listener, so value() ends at 0.25 while the last value heard
  // stays 1.0.
  s->setValueWithoutNotify(0.25f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(s->value(), 0.25f);

  // The new range and rounding take effect at the next setValue: 3.4 is inside 0 to 10 and becomes
  // 3 before the listener hears it.
  s->minValue = 0, s->maxValue = 10, s->wholeNumbers = true;
  heard.clear();
  s->setValue(3.4f);
  EXPECT_EQ(heard, (std::vector<float>{3.0f}));
}

TEST_F(Controls, ASliderFollowsThePointerAlongItsTrackAndMovesItsFill) {
  GameObject* c = canvas("Canvas");
  GameObject* o = image(c, "Slider", {0, 0}, {400, 40});  // its background takes the hits
  Slider* s = o->addComponent<Slider>();
  // Anchors (0, 0) to (1, 1) with zero size make the area exactly as large as the slider, so the
  // fill's width can be read as a share of 400 pixels.
  GameObject* area = rect(o, "Fill Area", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  GameObject* fill = image(area, "Fill", {0, 0}, {0, 0});
  s->fillRect = RectTransform::of(*fill);
  s->direction = SliderDirection::LeftToRight;
  frames(1);
  // The track runs from x = 760 to 1160.
  drag({860, 540}, {1060, 540}, 2);
  // The drag ends 300 pixels into a 400 pixel track: (1060 - 760) / 400 = 0.75, and the fill
  // covers the same 300 pixels.
  EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(uiScreenRect(*fill)->width, 300, 0.01f);
  // Measured from the right end, x = 860 gives (1160 - 860) / 400 = 0.75; left to right, the same
  // point would give 0.25.
  s->direction = SliderDirection::RightToLeft;
  click({860, 540});
  EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
}

TEST_F(Controls, SwitchingInAToggleGroupReportsOnBothToggles) {
  GameObject* c = canvas("Canvas");
  ToggleGroup* group = c->addComponent<ToggleGroup>();
  std::vector<std::string> heard;
  std::vector<Toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = image(c, "Tab" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 80});
    Toggle* t = o->addComponent<Toggle>();
    // The first tab is switched on before it joins the group and before its listener exists, so
    // the setup leaves nothing in heard.
    t->setIsOnWithoutNotify(i == 0);
    t->setGroup(group);
    // The index is captured by value because the loop variable changes; heard is captured by
    // reference so all three toggles write to one ordered list.
    t->onValueChanged.addListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
    tabs.push_back(t);
  }
  frames(1);
  click(centre(&tabs[2]->gameObject()));
  // The order is part of the check: the old toggle reports off before the new one reports on.
  EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  // The one that is on stays on when clicked: a group keeps one on.
  heard.clear();
  click(centre(&tabs[2]->gameObject()));
  EXPECT_TRUE(tabs[2]->isOn());
  // With switching off allowed, the last toggle that is on can be turned off from code, which
  // leaves the group with none on.
  group->allowSwitchOff = true;
  heard.clear();
  tabs[2]->setIsOn(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"2 off"}));
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Controls, ADropdownShowsItsOptionsAndAClickedEntrySelectsAndCloses) {
  GameObject* c = canvas("Canvas");
  GameObject* o = image(c, "Objectives", {0, 200}, {400, 60});
  Dropdown* d = o->addComponent<Dropdown>();
  GameObject* caption = rect(o, "Label", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  d->captionText = caption->addComponent<Text>();
  std::vector<int> heard;
  d->onValueChanged.addListener([&](int v) { heard.push_back(v); });
  frames(1);

  d->clearOptions();
  d->addOptions({"Find the key", "Open the door", "Reach the boat"});
  // The caption shows the first option, yet the listener hears nothing from refilling the list or
  // from choosing entry 0.
  d->setValue(0);
  EXPECT_EQ(d->captionText->text, "Find the key");
  EXPECT_TRUE(heard.empty());

  click(centre(o));
  ASSERT_TRUE(d->isExpanded());
  d->show();  // showing an open list again changes nothing
  // Entries are named by index and text, so the lookup checks both. A failed find gives nullptr,
  // and the ASSERT below then stops the test before the entry is used.
  GameObject* entry = d->list()->transform().find("Item 2: Reach the boat") ? &d->list()->transform().find("Item 2: Reach the boat")->gameObject() : nullptr;
  ASSERT_NE(entry, nullptr);
  click(centre(entry));
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(d->captionText->text, "Reach the boat");
  EXPECT_EQ(heard, (std::vector<int>{2}));
  EXPECT_FALSE(d->isExpanded());

  // A click anywhere else closes the list and selects nothing.
  click(centre(o));
  ASSERT_TRUE(d->isExpanded());
  click({100, 100});
  EXPECT_FALSE(d->isExpanded());
  // Still the single 2 from the earlier selection: closing the list this way sends no
  // notification.
  EXPECT_EQ(heard, (std::vector<int>{2}));
}

// Five calls give three notifications. 2.0 is clamped to 1.0, and the following 1.0 is no change.
// Three steps allow 0, 0.5 and 1, so the last 0.3 snaps to 0.5.
TEST_F(Controls, AScrollbarClampsStepsAndReportsChanges) {
  GameObject* c = canvas("Canvas");
  Scrollbar* s = rect(c, "Scrollbar", {0, 0}, {400, 30})->addComponent<Scrollbar>();
  std::vector<float> heard;
  s->onValueChanged.addListener([&](float v) { heard.push_back(v); });
  s->setValue(0.3f);
  s->setValue(2.0f);
  s->setValue(1.0f);
  s->numberOfSteps = 3;
  s->setValue(0.3f);
  EXPECT_EQ(heard, (std::vector<float>{0.3f, 1.0f, 0.5f}));
}

TEST_F(Controls, AnInputFieldTakesTypingWhileFocused) {
  GameObject* c = canvas("Canvas");
  GameObject* o = image(c, "Email", {0, 0}, {500, 60});
  InputField* f = o->addComponent<InputField>();
  f->textComponent = rect(o, "Text", {0, 0}, {0, 0}, {0, 0}, {1, 1})->addComponent<Text>();
  std::vector<std::string> ended;
  f->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
  frames(1);

  pointer->type("ignored");  // not focused yet
  frames(1);
  EXPECT_EQ(f->text(), "");
  click(centre(o));
  ASSERT_TRUE(f->isFocused());
  // The backspace removes the g just typed and the next character puts it back, so the text is
  // right only if the characters are handled in order.
  pointer->type("orca@sea.org\bg");
  frames(1);
  EXPECT_EQ(f->text(), "orca@sea.org");
  EXPECT_EQ(f->textComponent->text, "orca@sea.org");
  pointer->type("\n");
  frames(1);
  EXPECT_FALSE(f->isFocused());
  // The line break ends the edit without becoming part of the text, and the listener hears the
  // finished text once.
  EXPECT_EQ(ended, (std::vector<std::string>{"orca@sea.org"}));

  // Limits and content types; a press elsewhere ends the edit.
  f->setText("");
  f->characterLimit = 4;
  f->contentType = ContentType::IntegerNumber;
  click(centre(o));
  // The letter is refused and does not use up the limit: -, 1, 2 and 3 fill the four places, then
  // 4 and 5 are dropped.
  pointer->type("-12a345");
  frames(1);
  EXPECT_EQ(f->text(), "-123");
  click({50, 50});
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended.back(), "-123");
}

TEST_F(Controls, AnImagesFillAmountStaysWithinZeroAndOne) {
  Image* i = image(canvas("Canvas"), "Bar", {0, 0}, {100, 20})->getComponent<Image>();
  struct Step {
    float add, expected;
  };
  // A bar stepped by whole units jumps between empty and full.
  const Step steps[] = {{+1, 1}, {+1, 1}, {-1, 0}, {-1, 0}, {+0.25f, 0.25f}, {+5, 1}};
  for (const Step& s : steps) {
    // Each step starts from the stored, clamped amount. After two +1 steps a single -1 reaches 0;
    // an unclamped sum would still stand at 1.
    i->setFillAmount(i->fillAmount() + s.add);
    EXPECT_FLOAT_EQ(i->fillAmount(), s.expected);
  }
}

TEST_F(Controls, RenderAlphaFadesInGameTimeAndStandsStillWhilePaused) {
  Image* i = image(canvas("Canvas"), "Curtain", {0, 0}, {100, 100})->getComponent<Image>();
  i->setAlpha(0);
  i->crossFadeAlpha(1, 0.4f);
  seconds(0.2);
  // Half of the 0.4 second fade has passed. The tolerance of 0.05 allows for about 0.02 seconds of
  // frame rounding.
  EXPECT_NEAR(i->renderAlpha(), 0.5f, 0.05f);
  engine.time.timeScale = 0;
  frames(30);
  EXPECT_NEAR(i->renderAlpha(), 0.5f, 0.05f);
  engine.time.timeScale = 1;
  // 0.2 seconds of the fade were left when time stopped, so 0.25 more carries it past the end,
  // where the alpha must be exactly 1.
  seconds(0.25);
  EXPECT_FLOAT_EQ(i->renderAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(i->color.a, 1.0f);  // the colour itself is untouched
}
