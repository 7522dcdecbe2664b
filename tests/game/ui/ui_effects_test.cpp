// Typed text in real and game time, and the image curtains.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input_system.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/kits/events/EventDialogue.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/text.hpp"
#include "game/register_game.hpp"
#include "game/ui/AnimateText.hpp"
#include "game/ui/FadeInOut.hpp"
#include "game/ui/ImageFadder.hpp"
#include "game/ui/fadein.hpp"
#include "game/ui/fadeout.hpp"
#include "game/ui/godzillafadein.hpp"
#include "game/ui/typewriter.hpp"
#include "tests/support/testing.hpp"

namespace game {
namespace {

// Drives text and curtain components frame by frame and checks what they show after a known amount
// of time. The fixture registers the component types, and each test builds its objects, starts an
// effect by a call or by activating its object, then counts frames. A frame is a hundredth of a
// second, so 100 frames are one second. Setting the time scale to 0 separates effects that run in
// real time from those that follow game time.
constexpr float kDt = 0.01f;

struct UiEffects : ::testing::Test, orca::testing::EngineFixture {
  orca::ScriptedInput* input = nullptr;
  UiEffects() {
    // A function-local static runs the registration once per process, however many tests build
    // this fixture; the comma expression only supplies the value true.
    static bool registered = (orca::registerUi(), game::registerGame(), true);
    (void)registered;
    input = &orca::InputSystem::ensure(engine).scripted();
  }
  orca::Text* text(const std::string& name, const std::string& value = "") {
    auto* t = make(name)->addComponent<orca::Text>();
    t->text = value;
    return t;
  }
};

TEST_F(UiEffects, AnimateTextTypesOneCharacterPerStepAlsoWhilePaused) {
  orca::Text* t = text("Line");
  auto* typing = t->gameObject().addComponent<AnimateText>();
  frames(1, kDt);
  // Game time stops here, so any character that still appears was timed by real time.
  engine.time.timeScale = 0;
  typing->StartAnimate("Hello");
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    frames(1, kDt);
    // Stores the text only when it changes, so the check covers the order of the steps and not how
    // many frames each one lasts.
    if (seen.empty() || seen.back() != t->text) seen.push_back(t->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
  EXPECT_FALSE(typing->begin);
}

TEST_F(UiEffects, AConfirmShowsThePageAndASecondOneFinishesTheDialogue) {
  orca::GameObject* box = make("Box");
  orca::Text* t = text("Line");
  auto* typing = t->gameObject().addComponent<AnimateText>();
  auto* step = make("Step")->addComponent<orca::EventDialogue>();
  step->pages = {"Hello", "Bye"};
  step->dialogueBox = box;
  step->textObject = &t->gameObject();
  typing->source = step;
  frames(1, kDt);
  step->Begin();
  // Stops in the middle of the page, with "He" of "Hello" showing, so that the confirm has
  // something left to complete. The limit of 30 frames keeps a failure from looping forever.
  for (int i = 0; i < 30 && t->text != "He"; ++i) frames(1, kDt);
  EXPECT_EQ(t->text, "He");
  input->keyDown(orca::KeyCode::Return);
  frames(1, kDt);
  EXPECT_EQ(t->text, "Hello");
  EXPECT_EQ(step->page(), 0);
  // The key is released for a frame so that the next confirm counts as a new press. The first
  // press only completed page 0; this one moves to page 1.
  input->keyUp(orca::KeyCode::Return);
  frames(1, kDt);
  input->keyDown(orca::KeyCode::E);
  frames(1, kDt);
  EXPECT_EQ(step->page(), 1) << "told once";
  EXPECT_EQ(typing->wordComplete, "Bye");
  input->keyUp(orca::KeyCode::E);
  frames(30, kDt);
  EXPECT_EQ(t->text, "Bye");
}

TEST_F(UiEffects, AnEmptyMessageClearsTheTextAndAConfirmThenFinishes) {
  orca::Text* t = text("Line", "old");
  auto* typing = t->gameObject().addComponent<AnimateText>();
  auto* step = make("Step")->addComponent<orca::EventDialogue>();
  step->pages = {""};
  step->dialogueBox = make("Box");
  step->textObject = &t->gameObject();
  typing->source = step;
  frames(1, kDt);
  step->Begin();
  frames(1, kDt);
  EXPECT_EQ(t->text, "");
  frames(10, kDt);
  EXPECT_FALSE(typing->begin);
  // Called directly in place of a key press. The step has a single page, so finishing it ends the
  // dialogue.
  typing->DoneText();
  EXPECT_FALSE(step->dialogueBox->activeSelf()) << "the last page closes the box";
}

TEST_F(UiEffects, TypewriterTypesInGameTimeAndStandsStillWhilePaused) {
  orca::Text* t = text("Story", "abc");
  // The object is inactive while the component is added, so typing begins at the activation below,
  // with "abc" already in place and no frame run yet.
  t->gameObject().setActive(false);
  t->gameObject().addComponent<typewriter>();
  t->gameObject().setActive(true);
  EXPECT_EQ(t->text, "a") << "the first character comes at once";
  // Pins the pace between two frames: after 12 frames (0.12 s) there is still one character, and
  // the 13th brings the second.
  frames(12, kDt);
  EXPECT_EQ(t->text, "a");
  frames(1, kDt);
  EXPECT_EQ(t->text, "ab");
  frames(13, kDt);
  EXPECT_EQ(t->text, "abc");
  // Activating again starts over from the new text: "x" appears at once, then 100 frames at time
  // scale 0 add nothing.
  t->text = "xyz";
  t->gameObject().setActive(false);
  t->gameObject().setActive(true);
  engine.time.timeScale = 0;
  frames(100, kDt);
  EXPECT_EQ(t->text, "x");
}

// One expected point on a fade: seconds since the check began, and the alpha the image should then
// have.
struct Curtain {
  double at;
  float alpha;
};

// Runs only the frames between one mark and the next, so marks must be in rising order. Marks 0,
// 0.2 and 0.4 run 0, 20 and 20 frames. Rounding matters because the division may land just below a
// whole number, and a plain cast would then lose a frame.
void expectCurtain(orca::testing::EngineFixture& f, orca::Image& image, std::initializer_list<Curtain> marks) {
  double now = 0;
  for (Curtain m : marks) {
    f.frames(static_cast<int>(std::lround((m.at - now) / kDt)), kDt);
    now = m.at;
    EXPECT_NEAR(image.renderAlpha(), m.alpha, 0.02f) << "at " << m.at;
  }
}

TEST_F(UiEffects, FadeInAndFadeOutOnEnabling) {
  orca::Image* in = make("In")->addComponent<orca::Image>();
  // Kept inactive until fadeimage is set, because the fade starts on activation and needs its
  // image by then.
  in->gameObject().setActive(false);
  in->gameObject().addComponent<fadein>()->fadeimage = in;
  in->gameObject().setActive(true);
  EXPECT_TRUE(loggedContains("Faderin"));
  expectCurtain(*this, *in, {{0, 0}, {0.2, 0.5}, {0.4, 1}});
  orca::Image* out = make("Out")->addComponent<orca::Image>();
  out->gameObject().setActive(false);
  out->gameObject().addComponent<fadeout>()->fadeimage = out;
  out->gameObject().setActive(true);
  expectCurtain(*this, *out, {{0, 1}, {0.4, 0}});
}

TEST_F(UiEffects, CurtainsCoverHoldAndClearAndSwapBehindTheCover) {
  orca::Image* image = make("Curtain")->addComponent<orca::Image>();
  auto* fadder = image->gameObject().addComponent<ImageFadder>();
  fadder->imagefade = image;
  // Runs the enabling step with imagefade in place; the field could be set only after the
  // component had joined an active object.
  fadder->onEnable();
  frames(1, kDt);
  fadder->fadein();
  // Covers during the first second, holds until the second, then clears over two more, passing
  // half at 3.
  expectCurtain(*this, *image, {{1, 1}, {2, 1}, {3, 0.5}, {4, 0}});

  orca::GameObject* godzilla = make("Big");
  orca::GameObject* kong = make("Ape");
  godzilla->setActive(false);
  auto* swap = make("Swap")->addComponent<FadeInOut>();
  orca::Image* cover = swap->gameObject().addComponent<orca::Image>();
  swap->imagefade = cover;
  swap->godzilla = godzilla;
  swap->kong = kong;
  frames(1, kDt);
  swap->fadein();
  // Stops one frame short of the full second: the cover is within tolerance of opaque, but the
  // swap must not have happened yet. The 100th frame makes it.
  frames(99, kDt);
  EXPECT_FALSE(godzilla->activeSelf());
  EXPECT_NEAR(cover->renderAlpha(), 1.0f, 0.02f);
  frames(1, kDt);
  EXPECT_TRUE(godzilla->activeSelf());
  EXPECT_FALSE(kong->activeSelf());
  // Marks count from this call, so 2 means 200 frames after the swap.
  expectCurtain(*this, *cover, {{2, 0}});

  // Relies on the state left above, with godzilla active and kong inactive, and checks that this
  // curtain reverses it.
  auto* back = make("Back")->addComponent<godzillafadein>();
  back->imagefade = back->gameObject().addComponent<orca::Image>();
  back->godzilla = godzilla;
  back->kong = kong;
  frames(1, kDt);
  back->fadein();
  frames(100, kDt);
  EXPECT_FALSE(godzilla->activeSelf());
  EXPECT_TRUE(kong->activeSelf());
}

TEST_F(UiEffects, CurtainsStandStillWhilePaused) {
  orca::Image* image = make("Curtain")->addComponent<orca::Image>();
  auto* fadder = image->gameObject().addComponent<ImageFadder>();
  fadder->imagefade = image;
  frames(1, kDt);
  fadder->fadein();
  // Half a second is midway through the covering, so an alpha that kept moving during the 300
  // paused frames would show.
  frames(50, kDt);
  engine.time.timeScale = 0;
  const float held = image->renderAlpha();
  frames(300, kDt);
  EXPECT_FLOAT_EQ(image->renderAlpha(), held);
}

}  // namespace
}  // namespace game
