// Drag and drop into slots, the activities that hear the drops, the gliding rectangle, the
// rating slider and the stepped bar, played through the UI's event system.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/slider.hpp"
#include "game/ui/BarScript.hpp"
#include "game/ui/DraggableImage.hpp"
#include "game/ui/LabeImage.hpp"
#include "game/ui/MoveImage.hpp"
#include "game/ui/PlaceInOrder.hpp"
#include "game/ui/SlotHandler.hpp"
#include "game/ui/barManager.hpp"
#include "game/ui/buttondisable.hpp"
#include "tests/game/creatures/creatures_fixture.hpp"

namespace game {
namespace {

// Pictures lie in the tray, slots stand on the canvas, and each slot made here reports to the
// controller object, whose LabeImage counts right and wrong drops. A test builds its pictures and
// slots first, runs a couple of frames so everything starts, and then drags.
struct DragSlots : testing::CreaturesFixture {
  orca::GameObject* tray = nullptr;
  orca::GameObject* controller = nullptr;
  LabeImage* activity = nullptr;

  // withUi comes first because the panel and the button need its canvas. The caption is made a
  // child of the start button, and the labelling test finds it there as the button's first child.
  void SetUp() override {
    withUi();
    tray = panel("Tray", {-600, 0});
    controller = make("Activity");
    activity = controller->addComponent<LabeImage>();
    activity->TaptoStart = uiButton("Start", {0, -400})->getComponent<orca::Button>();
    make("Caption", &activity->TaptoStart->transform())->addComponent<orca::Text>();
    activity->NextObject = make("Next");
    activity->NextObject->setActive(false);
  }
  orca::GameObject* panel(const std::string& name, orca::vec2 at) {
    orca::GameObject* o = make(name, &canvas->transform());
    auto* r = o->addComponent<orca::RectTransform>();
    r->anchoredPosition = at;
    r->sizeDelta = {300, 900};
    return o;
  }
  // Positions are relative to the tray, since the picture is its child. It is also added to the
  // activity's Draggables, so a test with one picture completes the activity with one right drop.
  orca::GameObject* picture(const std::string& name, orca::vec2 at) {
    orca::GameObject* o = make(name, &tray->transform());
    auto* r = o->addComponent<orca::RectTransform>();
    r->anchoredPosition = at;
    r->sizeDelta = {120, 120};
    o->addComponent<orca::Image>();
    o->addComponent<orca::CanvasGroup>();
    o->addComponent<DraggableImage>();
    activity->Draggables.push_back(o);
    return o;
  }
  // The accepted name goes on a separate object, so the scene holds both a picture and a tag
  // called "Crab". They must match for a drop to count as right.
  orca::GameObject* slot(const std::string& name, orca::vec2 at, const std::string& accepts) {
    orca::GameObject* o = uiButton(name, at, {160, 160});
    auto* s = o->addComponent<SlotHandler>();
    s->ControllerObject = controller;
    s->SlottedItem = make(accepts);  // a name tag: only its name counts
    return o;
  }
  // Plays a whole drag with a frame after every pointer change, so the event system sees press,
  // movement and release separately. The path has five equal moves: from x 0 to 500 it stops at
  // 100, 200, 300, 400 and 500. The start is read at call time, so a picture can be dragged again
  // from wherever it came to rest.
  void drag(orca::GameObject* what, orca::vec2 to) {
    const orca::vec2 from = screenCentre(what);
    pointer->press(from);
    frames(1);
    for (int i = 1; i <= 5; ++i) {
      pointer->moveTo(from + (to - from) * (static_cast<float>(i) / 5.0f));
      frames(1);
    }
    pointer->release();
    frames(1);
  }
};

TEST_F(DragSlots, TheRightPictureSnapsIntoItsEmptySlotAndStaysThere) {
  orca::GameObject* crab = picture("Crab", {0, 200});
  orca::GameObject* crabSlot = slot("CrabSlot", {500, 0}, "Crab");
  frames(2);
  // The drop is off centre on purpose: the later distance check then shows that the slot centred
  // the picture, not the pointer.
  drag(crab, screenCentre(crabSlot) + orca::vec2(30, -20));
  EXPECT_EQ(crab->transform().parent(), &crabSlot->transform());
  EXPECT_NEAR(glm::distance(screenCentre(crab), screenCentre(crabSlot)), 0.0f, 1.0f);
  EXPECT_EQ(activity->RightDecisions, 1);
  EXPECT_EQ(crab->getComponent<DraggableImage>(), nullptr) << "a slotted picture cannot be dragged again";
  EXPECT_TRUE(crab->getComponent<orca::CanvasGroup>()->blocksRaycasts);
  EXPECT_TRUE(loggedContains("Crab slotted"));
  // DraggedItem is static, shared by every draggable, so it must be empty again once a drag is
  // over.
  EXPECT_EQ(DraggableImage::DraggedItem.get(), nullptr);
}

TEST_F(DragSlots, WrongPicturesAndFullSlotsAreRefusedAndThePictureGoesBack) {
  orca::GameObject* crab = picture("Crab", {0, 200});
  orca::GameObject* shell = picture("Shell", {0, -200});
  orca::GameObject* crabSlot = slot("CrabSlot", {500, 0}, "Crab");
  orca::GameObject* shellSlot = slot("ShellSlot", {500, -300}, "Shell");
  // The occupant sits as a child of the slot. The slot accepts the name "Shell", so only its being
  // full can explain the second refusal.
  make("Shell", &shellSlot->transform());  // the shell slot already holds something
  frames(2);
  const orca::vec3 shellAt = shell->transform().position();
  drag(shell, screenCentre(crabSlot));   // wrong name
  // This drag starts from where the first refusal put the picture back. Each refusal adds one
  // wrong decision, two in all, and the picture keeps its DraggableImage so it can be tried again.
  drag(shell, screenCentre(shellSlot));  // occupied
  EXPECT_EQ(activity->WrongDecisions, 2);
  EXPECT_EQ(activity->RightDecisions, 0);
  EXPECT_EQ(shell->transform().parent(), &tray->transform());
  EXPECT_NEAR(glm::distance(shell->transform().position(), shellAt), 0.0f, 0.01f);
  EXPECT_NE(shell->getComponent<DraggableImage>(), nullptr);
  (void)crab;
}

TEST_F(DragSlots, ADropOutsideEverySlotSendsNothingAndReturnsThePicture) {
  orca::GameObject* crab = picture("Crab", {0, 200});
  slot("CrabSlot", {500, 0}, "Crab");
  frames(2);
  const orca::vec3 at = crab->transform().position();
  drag(crab, {1700, 1000});
  // A miss is not a mistake: unlike a drop on a wrong or full slot, it leaves both counters at
  // zero.
  EXPECT_EQ(activity->RightDecisions + activity->WrongDecisions, 0);
  EXPECT_EQ(crab->transform().parent(), &tray->transform());
  EXPECT_NEAR(glm::distance(crab->transform().position(), at), 0.0f, 0.01f);
  EXPECT_TRUE(crab->getComponent<orca::CanvasGroup>()->blocksRaycasts);
}

TEST_F(DragSlots, TheLabellingActivityEndsWhenEveryPictureIsPlacedAndSavesItsLanguage) {
  // Language and instruction are set before the first frames, because by the end of those the
  // language is already saved in Prefs and the caption already written.
  activity->Language = "Arabic";
  activity->Instruction = "ضع كل صورة في مكانها";
  orca::GameObject* crab = picture("Crab", {0, 200});
  orca::GameObject* crabSlot = slot("CrabSlot", {500, 0}, "Crab");
  frames(2);
  auto* caption = activity->TaptoStart->transform().children().front()->gameObject().getComponent<orca::Text>();
  EXPECT_EQ(orca::Prefs::getString("Language"), "Arabic");
  EXPECT_NE(caption->text, activity->Instruction) << "Arabic is drawn in visual order, joined";
  EXPECT_FALSE(activity->TaptoStart->interactable);
  // Until the instruction has had its time the start button cannot be pressed; after 8.1 seconds
  // the caption has changed and the button is enabled.
  seconds(8.1);
  EXPECT_EQ(caption->text, "Tap to Start");
  EXPECT_TRUE(activity->TaptoStart->interactable);
  // The start button is never pressed here. With a single picture in the list, this one right drop
  // ends the activity, which switches its own object off and the next one on.
  drag(crab, screenCentre(crabSlot));
  EXPECT_TRUE(loggedContains("Activity is completed"));
  EXPECT_FALSE(controller->activeSelf());
  EXPECT_TRUE(activity->NextObject->activeSelf());
}

TEST_F(DragSlots, PlaceInOrderShowsItsGroupsInTurnAndCompletesAfterTheLast) {
  auto* order = make("Order")->addComponent<PlaceInOrder>();
  order->TaptoStart = make("Tap");
  order->NextObject = make("After");
  order->NextObject->setActive(false);
  // Two right drops finish a group, so two groups need four Slotted calls.
  order->OrderSlotLength = 2;
  for (const char* g : {"G1", "G2"}) {
    order->Order.push_back(make(g));
    order->Order.back()->setActive(false);
  }
  frames(1);
  order->TaptooStart();
  // Groups appear after a short delay, both at the start and between groups, so the test waits 0.6
  // seconds each time before looking.
  seconds(0.6);
  EXPECT_TRUE(order->Order[0]->activeSelf());
  // A wrong drop is counted but does not move the group forward; two right ones are still needed.
  order->NotSlotted();
  order->Slotted();
  order->Slotted();
  seconds(0.6);
  EXPECT_FALSE(order->Order[0]->activeSelf());
  EXPECT_TRUE(order->Order[1]->activeSelf());
  order->Slotted();
  order->Slotted();
  // No wait here: after the last group, completion follows within the final Slotted call itself.
  EXPECT_EQ(order->RightDecisions, 4);
  EXPECT_EQ(order->WrongDecision, 1);
  EXPECT_TRUE(loggedContains("Order is completed"));
  EXPECT_TRUE(order->NextObject->activeSelf());
  EXPECT_FALSE(order->gameObject().activeSelf());
}

TEST_F(DragSlots, MoveImageArrivesAndStops) {
  orca::GameObject* o = panel("Glider", {0, 0});
  auto* move = o->addComponent<MoveImage>();
  move->onMoving = true;
  move->destinationPosition = {10, 0, 0};
  auto* rect = o->getComponent<orca::RectTransform>();
  // Halfway after one second means 5 units a second, so the 10 units take two. The check at 2.05
  // seconds wants exactly 10, with no overshoot, and another second must not move it.
  seconds(1.0);
  EXPECT_NEAR(rect->anchoredPosition.x, 5.0f, 0.1f);
  seconds(1.05);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 10.0f);
  seconds(1.0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 10.0f);
  // The flag stays set after arrival, so it cannot be used to tell whether the glide has finished.
  EXPECT_TRUE(move->onMoving);
}

TEST_F(DragSlots, TheRatingOffersTheRateButtonOnlyAboveThree) {
  auto* bar = make("Rate")->addComponent<barManager>();
  bar->slider = make("Slider", &canvas->transform())->addComponent<orca::Slider>();
  bar->slider->maxValue = 5;
  bar->RateusButton = make("RateUs");
  bar->FeedBack = make("FeedBack");
  frames(1);
  // 3 itself does not count as above three, while 3.5 does. The closing 0 comes after two high
  // ratings, so the buttons must also switch back. The value is set without notifying, which
  // leaves FillValue as the only call that can change them.
  for (auto [value, rate] : {std::pair{3.0f, false}, {4.0f, true}, {3.5f, true}, {0.0f, false}}) {
    bar->slider->setValueWithoutNotify(value);
    bar->FillValue();
    EXPECT_EQ(bar->RateusButton->activeSelf(), rate) << value;
    EXPECT_EQ(bar->FeedBack->activeSelf(), !rate) << value;
  }
}

TEST_F(DragSlots, TheSteppedBarJumpsBetweenEmptyAndFull) {
  orca::GameObject* o = panel("Bar", {0, 0});
  auto* image = o->addComponent<orca::Image>();
  // Starting at 0.3 shows that a single step goes all the way to 1 instead of adding a part.
  // Repeating a step at either end changes nothing.
  image->setFillAmount(0.3f);
  auto* bar = o->addComponent<BarScript>();
  bar->barPllus();
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  bar->barPllus();
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  bar->barMinus();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  bar->barMinus();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(DragSlots, AButtonRestsForFiveSecondsAfterAPress) {
  orca::GameObject* b = uiButton("Rest", {0, 0});
  auto* rest = b->addComponent<buttondisable>();
  frames(1);
  rest->diablebutton();
  // 4.9 seconds is just short of the rest and 5.05 just past it.
  seconds(4.9);
  EXPECT_FALSE(b->getComponent<orca::Button>()->interactable);
  seconds(0.15);
  EXPECT_TRUE(b->getComponent<orca::Button>()->interactable);
}

}  // namespace
}  // namespace game
