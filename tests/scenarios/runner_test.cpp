/*
 * Drives the scenario runner with small YAML scripts against a throwaway scene and checks the
 * report it returns. The suite setup describes the test components, writes the scene to a
 * temporary content directory and fills the settings that most tests share. Each test then passes
 * steps to the runner and reads back whether they passed, which step failed and what the messages
 * say. The components record the input, calls and pointer events that reach them in described
 * fields, so a script can check those effects through its own expectations.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "app/scenario.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/engine_ui_input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/register_ui.hpp"

using namespace orca;

namespace {

// A component the runner's tests drive: it counts, reads input and keeps a text.
struct Counter : Component {
  // The scenarios reach these members through the names described in SetUpTestSuite, so a new
  // field or operation must be described there before a script can use it.
  int count = 0;
  float speed = 1.0f;
  std::string text = "zero";
  Ref<GameObject> buddy;
  int spaceDowns = 0;
  int framesSeen = 0;
  float horizontal = 0.0f;
  void update() override {
    // Counts updates rather than time, which lets the pause test see frames that run while game
    // time stands still.
    ++framesSeen;
    // The key counts only on the frame it goes down, so one tap adds 1 however many frames follow.
    if (Input::getKeyDown("space")) ++spaceDowns;
    horizontal = Input::getAxisRaw("Horizontal");
  }
  // Leaves three traces for a scenario to check: the number, the text and a log line. From zero,
  // two calls with 2 give count 4, text "count 4" and "added 2" logged twice.
  void Add(int n) {
    count += n;
    text = "count " + std::to_string(count);
    log("added " + std::to_string(n));
  }
  void Pause() { engine().time.timeScale = 0; }
  void Vanish() { engine().destroy(&gameObject()); }
  // The runner has to turn this exception into a failed step; ActionsThatCannotBeDoneFailTheirStep
  // looks for "the call failed: Error in Counter".
  void Break() { throw std::runtime_error("broken on purpose"); }
};

// A drop target and a draggable piece, counting what reaches them.
struct Slot : Component, DropHandler {
  int drops = 0;
  void onDrop(PointerEvent&) override { ++drops; }
};
struct Piece : Component, BeginDragHandler, DragHandler, EndDragHandler {
  int moves = 0;
  bool ended = false;
  void onBeginDrag(PointerEvent&) override {}
  void onDrag(PointerEvent&) override { ++moves; }
  void onEndDrag(PointerEvent&) override { ended = true; }
};

struct Runner : ::testing::Test {
  // Runs once, before the first test of the suite. The classes must be described before a scenario
  // loads Pond, because the scene file refers to them by name.
  static void SetUpTestSuite() {
    // The type registry is shared by the whole process, so the UI classes are registered only if
    // nothing has done so yet.
    if (!TypeRegistry::get().find("Button")) registerUi();
    describe<Slot>("Slot").field<&Slot::drops>("drops");
    describe<Piece>("Piece").field<&Piece::moves>("moves").field<&Piece::ended>("ended");
    describe<Counter>("Counter")
        .field<&Counter::count>("count")
        .field<&Counter::speed>("speed")
        .field<&Counter::text>("text")
        .field<&Counter::buddy>("buddy")
        .field<&Counter::spaceDowns>("spaceDowns")
        .field<&Counter::framesSeen>("framesSeen")
        .field<&Counter::horizontal>("horizontal")
        .op("Add", &Counter::Add)
        .op("Pause", &Counter::Pause)
        .op("Vanish", &Counter::Vanish)
        .op("Break", &Counter::Break);
    // The process id keeps test processes that run at the same time from writing to each other's
    // content directory.
    std::string dir = ::testing::TempDir() + "/runner_content_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/scenes");
    FILE* f = std::fopen((dir + "/scenes/Pond.yaml").c_str(), "w");
    // Several details here are what the tests rely on. Duck's buddy names Pond/Frog, which comes
    // later in the file, so the reference can be resolved only once Frog exists. Lily starts
    // inactive and Horn does not play on awake, giving the state checks something to find. Play's
    // click calls Duck's Add with the text "5", which must arrive as the integer 5.
    std::fputs(R"(objects:
  - name: Duck
    components: [{class: Counter, buddy: Pond/Frog}]
  - name: Horn
    components: [{class: AudioSource, playOnAwake: false}]
  - name: Pond
    children:
      - name: Frog
        components: [{class: Counter, text: ribbit}]
      - name: Lily
        active: false
  - name: Canvas
    components: [{class: Canvas}]
    children:
      - name: Play
        components:
          - {class: RectTransform, anchoredPosition: [-400, 0], sizeDelta: [200, 80]}
          - {class: Image}
          - class: Button
            onClick: {calls: [{target: Duck, component: Counter, method: Add, argument: "5"}]}
      - name: Piece
        components:
          - {class: RectTransform, anchoredPosition: [0, 300], sizeDelta: [100, 100]}
          - {class: Image}
          - {class: Piece}
      - name: Slot
        components:
          - {class: RectTransform, anchoredPosition: [300, -300], sizeDelta: [150, 150]}
          - {class: Image}
          - {class: Slot}
)",
               f);
    // Closing flushes the scene to disk, which has to happen before a scenario loads it.
    std::fclose(f);
    // Opening for writing and closing at once leaves an empty settings file in the content
    // directory.
    f = std::fopen((dir + "/settings.toml").c_str(), "w");
    std::fclose(f);
    settings.contentDir = dir;
    // The UI reads the engine's pointer, as the game does.
    settings.prepare = [](Engine& e) {
      // Leaves an existing event system in place instead of adding a second one.
      if (EventSystem::current()) return;
      e.addSystem(std::make_unique<EventSystem>())->setInput(makeEngineUiInput());
    };
  }
  // Static because SetUpTestSuite is static and fills it once for all the tests, so a test that
  // changed it would affect those after it.
  static app::ScenarioSettings settings;

  app::ScenarioReport run(const std::string& steps) {
    return app::runScenarioText("steps:\n" + steps, "test.yaml", settings);
  }
  // Joins the messages so that a test can search them as one text and print them when a check
  // fails.
  static std::string all(const app::ScenarioReport& r) {
    std::string s;
    for (auto& m : r.messages) s += m + "\n";
    return s;
  }
};
app::ScenarioSettings Runner::settings;

}  // namespace

// Covers the passing side of the actions and expectations. Values are compared in kind: a
// reference by its object path, and a float with some tolerance, since 2.5 must match 2.50001. The
// last frame lets Vanish take effect before Duck is expected to be gone.
TEST_F(Runner, EveryActionAndExpectationPassesWhenTheGameAgrees) {
  auto r = run(R"(
  - prefs: {clear: true}
  - prefs: {set: {level: 4, volume: 0.25, who: Orca}}
  - load: Pond
  - expect: {scene: Pond, active: [Duck, Pond/Frog], inactive: [Pond/Lily], exists: [Pond/Lily]}
  - key: {tap: space}
  - axis: {Horizontal: 1}
  - frames: 1
  - expect:
      field:
        - {object: Duck, component: Counter, field: spaceDowns, value: 1}
        - {object: Duck, component: Counter, field: horizontal, value: 1}
        - {object: Duck, component: Counter, field: buddy, value: Pond/Frog}
        - {object: Canvas/Play, component: Image, field: alpha, value: 1}
        - {object: Horn, component: AudioSource, field: isPlaying, value: false}
  - call: {object: Duck, component: Counter, operation: Add, argument: 2}
  - call: {object: Duck, component: Counter, operation: Add, argument: 2}
  - set: {object: Pond/Frog, component: Counter, field: speed, value: 2.5}
  - expect:
      text: {Duck: "count 4", Pond/Frog: ribbit}
      field: {object: Pond/Frog, component: Counter, field: speed, value: 2.50001}
      log: "added 2"
      log_count: {"added 2": 2}
      no_log: "Error"
      pref: {level: 4, volume: 0.25, who: Orca}
      pref_absent: [openlevel]
      time_scale: 1
  - call: {object: Duck, component: Counter, operation: Vanish}
  - frames: 1
  - expect: {gone: [Duck]}
)");
  EXPECT_TRUE(r.passed) << all(r);
  // An expect block counts as one step however many checks it holds. Adding or removing a step in
  // the script means changing this number.
  EXPECT_EQ(r.steps, 15);
}

// Each case is one expectation that must fail against the freshly loaded scene, paired with a part
// of the message it must give. Some fail because the value differs, others because the field, the
// expected value or the expectation itself is wrong, and the wording must tell these apart.
TEST_F(Runner, AFailedExpectationNamesTheStepWhatWasExpectedAndWhatWasFound) {
  struct Case {
    const char* step;
    const char* message;
  } cases[] = {
      {"{scene: Menu}", "test.yaml:3: step 2 (expect): expected scene \"Menu\", found \"Pond\""},
      {"{active: [Pond/Lily]}", "step 2 (expect): expected 'Pond/Lily' active, found it inactive"},
      {"{inactive: [Duck]}", "expected 'Duck' inactive, found it active"},
      {"{exists: [Pond/Toad]}", "expected 'Pond/Toad' exists, found no such object (no object 'Toad' under 'Pond'"},
      {"{gone: [Duck]}", "expected 'Duck' gone, found it active"},
      {"{field: {object: Duck, component: Counter, field: count, value: 3}}", "field Duck Counter.count: expected 3, found 0"},
      {"{field: {object: Duck, component: Counter, field: buddy, value: Duck}}", "Counter.buddy: expected \"Duck\", found \"Pond/Frog\""},
      {"{field: {object: Duck, component: Counter, field: cuont, value: 3}}", "Counter has no field 'cuont'"},
      {"{field: {object: Duck, component: Counter, field: count, value: lots}}", "the expected value is wrong: expected a whole number"},
      {"{field: {object: Duck, component: Transform, field: position, value: [0, 1, 0]}}", "Transform.position: expected [0, 1, 0], found [0, 0, 0]"},
      {"{field: {object: Canvas/Play, component: Image, field: alpha, value: 0.5}}", "field Canvas/Play Image.alpha: expected 0.5, found 1"},
      {"{field: {object: Canvas/Play, component: Image, field: alpha, value: full}}", "Image.alpha: the expected value is wrong: expected a number"},
      {"{field: {object: Horn, component: AudioSource, field: isPlaying, value: true}}", "field Horn AudioSource.isPlaying: expected true, found false"},
      {"{text: {Pond/Frog: croak}}", "text of 'Pond/Frog': expected \"croak\", found \"ribbit\""},
      {"{pref: {level: 2}}", "pref 'level': expected 2, found no such key"},
      {"{log: \"added 1\"}", "expected the log line \"added 1\", found"},
      {"{time_scale: 0}", "expected time scale 0, found 1"},
      {"{colour: red}", "unknown expectation 'colour'"},
  };
  for (auto& c : cases) {
    // Loading Pond again gives each case untouched values, such as count 0. The frame after the
    // expectation checks that the report still names step 2 when more steps follow.
    auto r = run(std::string("  - load: Pond\n  - expect: ") + c.step + "\n  - frames: 1\n");
    EXPECT_FALSE(r.passed) << c.step;
    EXPECT_EQ(r.failedStep, 2) << c.step;
    EXPECT_NE(all(r).find(c.message), std::string::npos) << c.step << "\n" << all(r);
  }
}

TEST_F(Runner, ActionsThatCannotBeDoneFailTheirStep) {
  struct Case {
    const char* step;
    const char* message;
  } cases[] = {
      {"load: Ocean", "step 2 (load): scene 'Ocean' did not load"},
      {"key: {down: hyperspace}", "hyperspace"},
      {"button: {down: Warp}", "no button named 'Warp'"},
      {"call: {object: Duck, component: Counter, operation: Fly}", "Counter has no operation 'Fly'"},
      {"call: {object: Duck, component: Counter, operation: Break}", "the call failed: Error in Counter"},
      {"call: {object: Ghost, component: Counter, operation: Add}", "no object 'Ghost' at the top level"},
      {"call: {object: Pond, component: Counter, operation: Add}", "object 'Pond' has no Counter"},
      {"set: {object: Duck, component: Counter, field: count, value: many}", "Counter.count: expected a whole number, found 'many'"},
      {"set: {object: Duck, component: Counter, field: buddy, value: Pond/Toad}", "dangling path"},
      {"click: Pond/Lily", "'Pond/Lily' is inactive"},
      {"frames: -1", "expected a number of frames"},
      {"prefs: {wipe: true}", "unknown prefs action 'wipe'"},
      {"screenshot: {file: a.png}", "screenshot needs a file name"},
  };
  for (auto& c : cases) {
    auto r = run(std::string("  - load: Pond\n  - ") + c.step + "\n");
    EXPECT_FALSE(r.passed) << c.step;
    // Only a part of the message is compared, so the cases need not repeat the file and line
    // prefix.
    EXPECT_NE(all(r).find(c.message), std::string::npos) << c.step << "\n" << all(r);
  }
}

TEST_F(Runner, AHeadlessRunSkipsScreenshotsAndWritesNoPicture) {
  const std::string png = ::testing::TempDir() + "/runner_headless_shot.png";
  // A picture left by an earlier run would make the check for its absence fail.
  std::remove(png.c_str());
  auto r = run("  - load: Pond\n  - screenshot: " + png + "\n  - expect: {scene: Pond}\n");
  EXPECT_TRUE(r.passed) << all(r);
  EXPECT_FALSE(std::filesystem::exists(png));
}

// The click on Play must pass through the button's onClick to Duck, taking count from 0 to 5. The
// drag must give Slot one drop and tell Piece that it ended.
TEST_F(Runner, ClicksAndDragsReachTheUiThroughTheEventSystemAsAPointerWould) {
  auto r = run(R"(
  - load: Pond
  - frames: 1
  - click: Canvas/Play
  - expect: {field: {object: Duck, component: Counter, field: count, value: 5}}
  - drag: {from: Canvas/Piece, to: Canvas/Slot}
  - expect:
      field:
        - {object: Canvas/Slot, component: Slot, field: drops, value: 1}
        - {object: Canvas/Piece, component: Piece, field: ended, value: true}
  - click: Canvas/Slot
  - click: Pond/Frog
)");
  EXPECT_FALSE(r.passed);
  // Clicking Slot in step 7 passes although it handles no clicks, because it is a UI object on the
  // canvas. Frog in step 8 is not one, so the run fails there.
  EXPECT_EQ(r.failedStep, 8) << all(r);
  EXPECT_NE(all(r).find("step 8 (click): 'Pond/Frog': it is not a UI object on a canvas"), std::string::npos) << all(r);
}

// At 0.02 seconds a frame, 1 second of game time is 50 frames. After Pause game time stops, so the
// next 0.5 seconds are measured in real time and add 25 frames, making 75. Components still get
// update while paused, or framesSeen would stay at 50.
TEST_F(Runner, SecondsAreGameTimeButRealTimeWhileTheGameIsPaused) {
  auto r = app::runScenarioText(R"(
delta: 0.02
steps:
  - load: Pond
  - seconds: 1
  - expect: {field: {object: Duck, component: Counter, field: framesSeen, value: 50}}
  - call: {object: Duck, component: Counter, operation: Pause}
  - seconds: 0.5
  - expect:
      time_scale: 0
      field: {object: Duck, component: Counter, field: framesSeen, value: 75}
)",
                                "paused.yaml", settings);
  EXPECT_TRUE(r.passed) << all(r);
}

TEST_F(Runner, ABadScenarioFileIsRejectedBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"steps:\n  - load: Pond\n  - jump: 3\n", "bad.yaml:3:5: unknown step 'jump'"},
      {"steps:\n  - {load: Pond, frames: 2}\n", "a step is a map with one action"},
      {"seed: soon\nsteps: []\n", "seed must be a whole number"},
      {"delta: 0\nsteps: []\n", "delta must be a number of seconds"},
      {"speed: 2\nsteps: []\n", "unknown key 'speed'"},
      {"steps: 3\n", "steps are a list"},
      {"steps: [\n", "bad.yaml:2:1:"},
  };
  for (auto& c : cases) {
    auto r = app::runScenarioText(c.text, "bad.yaml", settings);
    EXPECT_FALSE(r.passed) << c.text;
    // Zero steps shows that the whole file is checked first: the valid load before the unknown
    // jump must not run either.
    EXPECT_EQ(r.steps, 0) << c.text;
    EXPECT_NE(all(r).find(c.message), std::string::npos) << c.text << "\n" << all(r);
  }
}

TEST_F(Runner, TheDeliberatelyFailingExampleNamesItsStepAndTheDifference) {
  // Runs with default settings, so neither the temporary Pond content nor the prepare hook
  // applies.
  auto r = app::runScenarioFile(std::string(ORCA_TEST_DIR) + "/expected_failure_wrong_scene.yaml", {});
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.failedStep, 3);
  EXPECT_NE(all(r).find("expected_failure_wrong_scene.yaml:7: step 3 (expect): expected scene \"Reef\", found \"Harbour\""),
            std::string::npos)
      << all(r);
}
