/*
 * Checks which object receives a click, drag, drop, touch, hover or typed text, and in what order
 * its handlers run. Simple cases count clicks through a button. Order matters in the others, where
 * recorder components append a line per event to the log of the running Recording fixture, reached
 * through g_log. Pointer actions take effect as frames run, so the tests step frames between a
 * press, a move and a release whenever the order counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input_system.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/engine_ui_input.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/pointer_event.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;
using Events = orca::testing::UiFixture;

namespace {

// Points at the log of the current Recording fixture and is null otherwise. The recorders use it
// without a check, so they belong only in tests based on Recording.
std::vector<std::string>* g_log = nullptr;

// Takes part in a drag the way a draggable picture does: it lets hits pass through itself while
// dragged, so the slot under it can take the drop.
struct DragRecorder : Component, BeginDragHandler, DragHandler, EndDragHandler {
  // The object must also carry a CanvasGroup: this handler and onEndDrag use it without a null
  // check.
  void onBeginDrag(PointerEvent&) override {
    g_log->push_back("begin " + gameObject().name);
    gameObject().getComponent<CanvasGroup>()->blocksRaycasts = false;
  }
  void onDrag(PointerEvent& e) override {
    g_log->push_back("drag");
    // An element's world position is its pivot in screen pixels, so the pointer position can be
    // assigned directly.
    transform().setPosition(vec3(e.position, 0));
  }
  void onEndDrag(PointerEvent&) override {
    g_log->push_back("end " + gameObject().name);
    // Takes hits again, without which the picture could not be picked up for a second drag.
    gameObject().getComponent<CanvasGroup>()->blocksRaycasts = true;
  }
};

// Logs the receiver and the dragged object together, which shows that pointerDrag is still set
// when the drop arrives.
struct DropRecorder : Component, DropHandler {
  void onDrop(PointerEvent& e) override {
    g_log->push_back("drop on " + gameObject().name + " of " + e.pointerDrag->name);
  }
};

// Logs down, up and click separately, so a test can tell a press that was merely released from one
// that counted as a click.
struct PressRecorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void onPointerDown(PointerEvent&) override { g_log->push_back("down " + gameObject().name); }
  void onPointerUp(PointerEvent&) override { g_log->push_back("up " + gameObject().name); }
  void onPointerClick(PointerEvent&) override { g_log->push_back("click " + gameObject().name); }
};

// Binds g_log to this fixture's log for one test. The destructor body clears the pointer before
// the log member is destroyed, so it is not left pointing at a dead vector.
struct Recording : Events {
  std::vector<std::string> log;
  Recording() { g_log = &log; }
  ~Recording() override { g_log = nullptr; }
};

}  // namespace

TEST_F(Events, AClickReachesTheTopMostButtonNotOneHiddenBehindABlockingGroup) {
  int back = 0, front = 0;
  GameObject* low = canvas("Low", 0);
  button(low, "Back", {0, 0}, {300, 100}, &back);
  // The higher sorting order puts this canvas above Low. Both buttons are centred on (960, 540),
  // so order alone decides which one the click reaches.
  GameObject* high = canvas("High", 5);
  GameObject* popup = rect(high, "Popup", {0, 0}, {600, 400});
  popup->addComponent<CanvasGroup>();
  button(popup, "Front", {0, 0}, {200, 80}, &front);
  frames(1);

  click({960, 540});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);

  // The same group letting hits through: the click goes on to the button behind.
  popup->getComponent<CanvasGroup>()->blocksRaycasts = false;
  click({960, 540});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);

  // Within one canvas, the later sibling draws, and takes hits, on top.
  popup->getComponent<CanvasGroup>()->blocksRaycasts = true;
  // Later has the same rectangle as Front and is added after it, so it covers Front completely and
  // Front's count stays at 1.
  int later = 0;
  button(popup, "Later", {0, 0}, {200, 80}, &later);
  click({960, 540});
  EXPECT_EQ(later, 1);
  EXPECT_EQ(front, 1);
}

TEST_F(Events, ADisabledOrNonInteractableButtonGetsNothing) {
  struct Case {
    const char* what;
    void (*spoil)(Button&);
  };
  // Each entry switches off a different thing on the way to the button: the button's own flag, its
  // component, its object, the canvas at the root, or a group on the same object.
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"component disabled", [](Button& b) { b.setEnabled(false); }},
      {"object inactive", [](Button& b) { b.gameObject().setActive(false); }},
      {"canvas disabled", [](Button& b) { b.gameObject().transform().root()->gameObject().getComponent<Canvas>()->setEnabled(false); }},
      {"group not interactable", [](Button& b) { b.gameObject().addComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int clicks = 0;
    GameObject* c = canvas(k.what);
    Button* b = button(c, "Button", {0, 0}, {200, 80}, &clicks);
    // The button is live for one frame before it is spoiled, so the change has to work on a
    // control already in use.
    frames(1);
    k.spoil(*b);
    click({960, 540});
    EXPECT_EQ(clicks, 0);
    // The button counts through the address of clicks, which dies with this pass of the loop, so
    // the whole canvas is removed before the next one starts.
    engine.destroy(c);
    frames(1);
  }
  // Pressed from code, a button that is not interactable does nothing either.
  int clicks = 0;
  Button* b = button(canvas("Code"), "Button", {0, 0}, {200, 80}, &clicks);
  b->interactable = false;
  b->press();
  b->interactable = true;
  b->press();
  // Of the two calls to press(), only the one made while interactable was true is counted.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Recording, AClickNeedsDownAndUpOnTheSameObject) {
  GameObject* c = canvas("Canvas");
  image(c, "A", {-300, 0}, {200, 200})->addComponent<PressRecorder>();
  image(c, "B", {300, 0}, {200, 200})->addComponent<PressRecorder>();
  frames(1);
  pointer->press({660, 540});
  frames(1);
  pointer->moveTo({1260, 540});
  frames(1);
  pointer->release();
  frames(1);
  // A gets the up although the pointer was over B by then, and neither object gets a click.
  EXPECT_EQ(log, (std::vector<std::string>{"down A", "up A"}));
  log.clear();
  click({1260, 540});
  EXPECT_EQ(log, (std::vector<std::string>{"down B", "up B", "click B"}));
}

TEST_F(Recording, AnEventGoesToTheNearestParentThatTakesIt) {
  GameObject* c = canvas("Canvas");
  GameObject* card = image(c, "Card", {0, 0}, {400, 200});
  card->addComponent<PressRecorder>();
  image(card, "Icon", {0, 0}, {100, 100});  // hit, but takes no events itself
  frames(1);
  click({960, 540});
  EXPECT_EQ(log, (std::vector<std::string>{"down Card", "up Card", "click Card"}));
}

TEST_F(Recording, ADragSendsBeginMovesDropOnTheSlotUnderThePointerThenEnd) {
  GameObject* c = canvas("Canvas");
  image(c, "SlotA", {-400, 0}, {200, 200})->addComponent<DropRecorder>();
  GameObject* slotB = image(c, "SlotB", {400, 0}, {200, 200});
  slotB->addComponent<DropRecorder>();
  // Created after both slots, so the picture lies on top of them when it is dragged there. Without
  // letting hits through, it would take the drop's hit test itself.
  GameObject* picture = image(c, "Picture", {0, -300}, {100, 100});
  picture->addComponent<CanvasGroup>();
  picture->addComponent<DragRecorder>();
  frames(1);

  drag(centre(picture), centre(slotB), 4);
  // Begin, at least one drag, drop and end make four entries. Stopping here on a shorter log also
  // keeps the index size() - 2 below from wrapping around.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log.front(), "begin Picture");
  EXPECT_EQ(log[log.size() - 2], "drop on SlotB of Picture");
  EXPECT_EQ(log.back(), "end Picture");
  // Checks everything between the first entry and the last two. Writing i + 2 on the left avoids
  // an unsigned subtraction.
  for (size_t i = 1; i + 2 < log.size(); ++i) EXPECT_EQ(log[i], "drag");

  // Dropped where no slot is: no drop, only the end.
  log.clear();
  // The start is read afresh because the first drag moved the picture onto SlotB. The slots reach
  // up to y = 640, so y = 900 is clear of both.
  drag(centre(picture), {960, 900}, 3);
  EXPECT_EQ(log.front(), "begin Picture");
  EXPECT_EQ(log.back(), "end Picture");
  // rfind with position 0 matches only at the start of the string, so this counts the entries that
  // begin with drop.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("drop", 0) == 0; }), 0);
}

TEST_F(Recording, AMoveShorterThanTheDragThresholdIsStillAClick) {
  GameObject* c = canvas("Canvas");
  GameObject* o = image(c, "Both", {0, 0}, {300, 300});
  o->addComponent<CanvasGroup>();
  o->addComponent<DragRecorder>();
  o->addComponent<PressRecorder>();
  frames(1);
  // The pointer moves 5 across and 3 up, about 5.8 pixels in all. The object could be dragged, yet
  // no begin, drag or end is logged.
  drag({960, 540}, {965, 543}, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"down Both", "up Both", "click Both"}));
}

TEST_F(Events, TouchesActAsPointersEachOnItsOwn) {
  int left = 0, right = 0;
  GameObject* c = canvas("Canvas");
  button(c, "Left", {-500, 0}, {200, 200}, &left);
  button(c, "Right", {500, 0}, {200, 200}, &right);
  frames(1);
  // Two fingers down at once, one on each button, lifted one after the other.
  pointer->press({460, 540}, 0);
  // The second argument tells the fingers apart. Lifting finger 0 clicks Left while finger 1 still
  // holds Right, whose click waits for its own release.
  pointer->press({1460, 540}, 1);
  frames(1);
  pointer->release(0);
  frames(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  pointer->release(1);
  frames(1);
  EXPECT_EQ(right, 1);
}

TEST_F(Events, RaycastListsHitsTopMostFirst) {
  GameObject* low = canvas("Low", 0);
  image(low, "Under", {0, 0}, {500, 500});
  GameObject* high = canvas("High", 3);
  GameObject* over = image(high, "Over", {0, 0}, {100, 100});
  over->getComponent<Image>()->raycastTarget = true;
  // Ghost lies over Over at the same place and size but is no raycast target, so it is left out
  // and two hits remain.
  image(high, "Ghost", {0, 0}, {100, 100})->getComponent<Image>()->raycastTarget = false;
  frames(1);
  auto hits = events->raycastAll({960, 540});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->name, "Over");
  EXPECT_EQ(hits[1].object->name, "Under");
  EXPECT_TRUE(events->raycastAll({10, 10}).empty());
}

TEST_F(Events, TheEngineInputDrivesTheUiMouseTouchesAndTyping) {
  InputSystem& input = InputSystem::ensure(engine);
  // From here the UI reads the engine's input system, so the test drives it through
  // input.scripted() instead of the fixture's pointer.
  events->setInput(makeEngineUiInput());
  int mouse = 0, touch = 0;
  GameObject* c = canvas("Canvas");
  button(c, "Mouse", {-400, 0}, {200, 200}, &mouse);
  button(c, "Touch", {400, 0}, {200, 200}, &touch);
  GameObject* field = image(c, "Name", {0, 300}, {400, 60});
  InputField* f = field->addComponent<InputField>();
  frames(1);

  input.scripted().click({560, 540});
  frames(3);
  EXPECT_EQ(mouse, 1);
  input.scripted().touchBegin(7, {1360, 540});
  input.scripted().touchEnd(7, {1360, 540}, 1);
  frames(3);
  EXPECT_EQ(touch, 1);
  EXPECT_EQ(mouse, 1);  // the finger did not also click as the mouse

  // The field is centred 300 pixels above the middle, at y = 840. The click has to focus it before
  // any typing can reach it.
  input.scripted().click({960, 840});
  frames(3);
  ASSERT_TRUE(f->isFocused());
  input.scripted().type("Orcas");
  input.scripted().tap(KeyCode::Backspace);
  frames(3);
  // Backspace arrives as a key rather than a character and still takes effect after the text:
  // Orcas loses its last letter.
  EXPECT_EQ(f->text(), "Orca");
  input.scripted().tap(KeyCode::Return);
  frames(3);
  EXPECT_FALSE(f->isFocused());
}

// The hit-test layers are rebuilt in place every frame: canvases that come, go or change order
// between frames must leave nothing stale behind.
TEST_F(Events, ClicksFollowCanvasesThatComeGoAndChangeOrderBetweenFrames) {
  int a = 0, b = 0, c = 0;
  GameObject* first = canvas("First", 0);
  button(first, "A", {0, 0}, {400, 400}, &a);
  GameObject* second = canvas("Second", 0);
  button(second, "B", {0, 0}, {400, 400}, &b);
  GameObject* top = canvas("Top", 5);
  button(top, "C", {0, 0}, {400, 400}, &c);
  // The leading frame lets a changed active state or sorting order take effect before the press is
  // tested.
  auto clickCentre = [&] {
    frames(1);
    pointer->press({960, 540});
    frames(1);
    pointer->release();
    frames(1);
  };
  // The counts run on from step to step, so each row also shows that the two other buttons heard
  // nothing. A stays at 0 throughout, since B covers it whenever Top is gone or below.
  struct Step {
    bool topActive;
    int topOrder;
    int a, b, c;  // clicks so far
  } steps[] = {
      {true, 5, 0, 0, 1},   // the highest order
      {false, 5, 0, 1, 1},  // gone: of two equal orders, the one enabled later is on top
      {true, -1, 0, 2, 1},  // back, but below both
      {true, 9, 0, 2, 2},   // raised again
  };
  for (const Step& s : steps) {
    top->setActive(s.topActive);
    top->getComponent<Canvas>()->sortingOrder = s.topOrder;
    clickCentre();
    EXPECT_EQ(a, s.a);
    EXPECT_EQ(b, s.b);
    EXPECT_EQ(c, s.c);
  }
}

// A pointer that stays still is tested again only every few frames: what comes or goes under it
// is still entered and left, and one that moves or presses is tested at once.
namespace {
// Logs enter and exit through g_log, so it too needs the Recording fixture.
struct HoverRecorder : Component, PointerEnterHandler, PointerExitHandler {
  void onPointerEnter(PointerEvent&) override { g_log->push_back("enter " + gameObject().name); }
  void onPointerExit(PointerEvent&) override { g_log->push_back("exit " + gameObject().name); }
};
}  // namespace

TEST_F(Recording, AStillPointerSeesWhatComesAndGoesUnderItWithinFourFrames) {
  GameObject* c = canvas("Canvas");
  pointer->moveTo({960, 540});
  // Lets the pointer come to rest over the empty canvas, so the panel's arrival is the only change
  // it can notice.
  frames(2);
  GameObject* panel = image(c, "Panel", {0, 0}, {200, 200});
  panel->addComponent<HoverRecorder>();
  // Four frames are the longest a still pointer may take to notice the panel, so a slower retest
  // interval would fail here.
  frames(4);
  EXPECT_EQ(log, std::vector<std::string>{"enter Panel"});
  engine.destroy(panel);
  frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Panel"})) << "a removed object is not sent an exit";
  GameObject* other = image(c, "Other", {300, 0}, {200, 200});
  other->addComponent<HoverRecorder>();
  pointer->moveTo(centre(other));
  frames(1);
  EXPECT_EQ(log.back(), "enter Other") << "a moved pointer is tested in the same frame";
}
