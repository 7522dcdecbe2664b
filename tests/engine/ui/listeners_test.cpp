/*
 * Exercises the two kinds of listener a control's event holds: calls stored as data (target
 * object, component name, method name, argument text) and functions added in code. The fixture
 * registers Menu's methods as named operations and puts a Menu on one object, Manager. A test
 * binds calls to it, fires the event by a click, a press or a value change, and compares the
 * strings the methods wrote through g_calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/describe.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace orca;

namespace {

// Points at the running fixture's vector. The fixture's constructor sets it and its destructor
// resets it, so Menu's methods may run only while a fixture lives.
std::vector<std::string>* g_calls = nullptr;

struct Menu : Component {
  void Play() { g_calls->push_back("Play"); }
  void setupLevel(int n) { g_calls->push_back("setupLevel " + std::to_string(n)); }
  void ShowMessage(std::string m) { g_calls->push_back("ShowMessage " + m); }
  void FillValue(float v) { g_calls->push_back("FillValue " + std::to_string(v)); }
  void Broken() { throw std::runtime_error("boom"); }
};

struct Listeners : orca::testing::UiFixture {
  std::vector<std::string> calls;
  GameObject* manager = nullptr;
  Listeners() {
    g_calls = &calls;
    describe<Menu>("Menu")
        .op("Play", &Menu::Play)
        .op("setupLevel", &Menu::setupLevel)
        .op("ShowMessage", &Menu::ShowMessage)
        .op("FillValue", &Menu::FillValue)
        .op("Broken", &Menu::Broken);
    manager = make("Manager");
    manager->addComponent<Menu>();
  }
  ~Listeners() override { g_calls = nullptr; }
  // Without a component name the operation is looked for by its method name alone; without an
  // argument the call gets the control's value, if there is one.
  PersistentCall bound(const std::string& method, const std::string& argument = "", const std::string& component = "") {
    PersistentCall c;
    c.target = manager;
    c.component = component;
    c.method = method;
    c.argument = argument;
    return c;
  }
};

}  // namespace

TEST_F(Listeners, BoundCallsRunTheirOperationsWithFixedArgumentsThenCodeListeners) {
  Button* b = button(canvas("Canvas"), "Level3", {0, 0}, {100, 100});
  b->onClick.calls = {bound("setupLevel", "3"), bound("ShowMessage", "Locked"), bound("Play", "", "Menu")};
  b->onClick.addListener([&] { calls.push_back("code"); });
  frames(1);
  // On the 1920 × 1080 screen the centred button covers 910 to 1010 by 490 to 590, so this point
  // is its middle.
  click({960, 540});
  EXPECT_EQ(calls, (std::vector<std::string>{"setupLevel 3", "ShowMessage Locked", "Play", "code"}));
}

TEST_F(Listeners, ABoundCallWithoutAFixedArgumentReceivesTheControlsValue) {
  Slider* s = rect(canvas("Canvas"), "Rating", {0, 0}, {300, 30})->addComponent<Slider>();
  s->maxValue = 5;
  s->onValueChanged.calls = {bound("FillValue")};
  s->setValue(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"FillValue 4.000000"}));
}

TEST_F(Listeners, FaultyBindingsAreReportedByNameAndTheOthersStillRun) {
  Button* b = button(canvas("Canvas"), "Play", {0, 0}, {100, 100});
  PersistentCall removed = bound("Play");
  GameObject* gone = make("Gone");
  removed.target = gone;
  // Of these seven calls check() reports five. It passes Broken, whose name and arguments are fine
  // and which fails only when run, and the last Play, which is the one good call.
  b->onClick.calls = {bound("Missing"),         bound("setupLevel", "three"), bound("Play", "", "Shop"),
                      bound("Broken"),          PersistentCall{{}, "", "Play", ""},  removed,
                      bound("Play")};
  // Destroyed after the binding was made, so that check() must tell a target that was removed from
  // one that was never set.
  engine.destroy(gone);
  frames(1);

  auto problems = b->onClick.check("Play button");
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], "Play button: 'Manager' has no component with the operation 'Missing'");
  EXPECT_EQ(problems[1], "Play button: the argument 'three' does not fit the operation 'setupLevel'");
  EXPECT_EQ(problems[2], "Play button: 'Manager' has no component Shop with the operation 'Play'");
  EXPECT_EQ(problems[3], "Play button: the call of 'Play' has no target object");
  EXPECT_EQ(problems[4], "Play button: the target of the call of 'Play' was removed");

  // One bad call must not end the run: Play stands last, so it is recorded only if the exception
  // from Broken was caught on the way.
  b->press();
  EXPECT_EQ(calls, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(loggedContains("Button.onClick on 'Canvas/Play': 'Manager' has no component with the operation 'Missing'"));
  EXPECT_TRUE(loggedContains("Error in Menu (Broken) on object 'Manager': boom"));
}

TEST_F(Listeners, ACopyKeepsItsBoundCallsRepointedAndLeavesCodeListenersBehind) {
  GameObject* c = canvas("Canvas");
  GameObject* panel = rect(c, "Panel", {0, 0}, {400, 400});
  GameObject* inner = make("Inner", &panel->transform());
  inner->addComponent<Menu>();
  Button* b = button(panel, "Button", {0, 0}, {100, 100});
  PersistentCall own;
  own.target = inner;
  own.method = "Play";
  // The first target lies inside the panel, so its copy must point at the copied Inner. Manager
  // lies outside and stays the target of both buttons.
  b->onClick.calls = {own, bound("setupLevel", "1")};
  b->onClick.addListener([&] { calls.push_back("code"); });

  GameObject* copy = engine.instantiate(*panel, &c->transform());
  Button* cb = copy->transform().find("Button")->gameObject().getComponent<Button>();
  ASSERT_EQ(cb->onClick.calls.size(), 2u);
  EXPECT_EQ(cb->onClick.calls[0].target.get(), &copy->transform().find("Inner")->gameObject());
  EXPECT_EQ(cb->onClick.calls[1].target.get(), manager);
  cb->press();
  EXPECT_EQ(calls, (std::vector<std::string>{"Play", "setupLevel 1"}));
}
