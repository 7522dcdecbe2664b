/*
 * Runs short text scenarios against a small content folder and checks that an expect step can read
 * an Animator's state, timing and parameters as fields. The suite's setup writes the folder to the
 * temporary directory once and fills the settings that the tests share. Each test passes its steps
 * to run(), which puts them after a header that loads the Pool scene, and then judges the report
 * by its pass flag, failed step and messages. Coach gives the call steps a way to change the
 * animator in the middle of a scenario.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <filesystem>
#include <unistd.h>
#include <string>

#include "app/scenario.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/reflect/describe.hpp"

using namespace orca;

namespace {

// Sends the trigger that takes the diver from floating to diving; Spoil makes the orca's
// position, its Speed and the time scale NaN.
struct Coach : Component {
  void Dive() { gameObject().getComponent<Animator>()->setTrigger("Dive"); }
  void Spoil() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    transform().setPosition({nan, nan, nan});
    gameObject().getComponent<Animator>()->setFloat("Speed", nan);
    engine().time.timeScale = nan;
  }
};

void write(const std::string& path, const char* text) {
  FILE* f = std::fopen(path.c_str(), "w");
  // ASSERT_NE needs a function that returns void, and on failure it leaves only this one, before a
  // null file is written to. The caller carries on.
  ASSERT_NE(f, nullptr) << path;
  std::fputs(text, f);
  std::fclose(f);
}

// A pool with an orca whose animator floats (2 s loops) on its base layer and flaps on a second
// one; Dive fades to the diving state over half a second. "Empty" has an animator with no
// controller.
struct AnimatorExpect : ::testing::Test {
  static void SetUpTestSuite() {
    // The process id keeps test programs running at the same time out of each other's folder.
    std::string dir = ::testing::TempDir() + "/animator_expect_content_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/scenes");
    std::filesystem::create_directories(dir + "/assets");
    write(dir + "/settings.toml", "");
    write(dir + "/assets/diver.yaml", R"(- kind: controller
  name: Diver
  parameters:
    parameters:
      - {name: Speed, type: float, default: 0.5}
      - {name: Laps, type: int, default: 2}
      - {name: Calm, type: bool, default: true}
      - {name: Dive, type: trigger}
    layers:
      - name: Base
        default: Float
        states:
          - name: Float
            length: 2
            transitions:
              - {to: Dive, duration: 0.5, conditions: [{parameter: Dive}]}
          - name: Dive
            length: 1
            loop: false
      - name: Fins
        states:
          - name: Flap
            length: 0.5
)");
    write(dir + "/scenes/Pool.yaml", R"(objects:
  - name: Orca
    components: [{class: Animator, controller: Diver}, {class: Coach}]
  - name: Empty
    components: [{class: Animator}]
)");
    settings.contentDir = dir;
    settings.prepare = [](Engine&) {
      // The type registry is shared by all runs in the process, so Coach is described only if an
      // earlier run has not done so. The scene and the call steps refer to it by this name.
      if (!TypeRegistry::get().find("Coach")) describe<Coach>("Coach").op("Dive", &Coach::Dive).op("Spoil", &Coach::Spoil);
    };
  }
  static app::ScenarioSettings settings;

  app::ScenarioReport run(const std::string& steps) {
    // Loading is step 1, so a test's own steps count from 2 in the reports. They must be indented
    // by two spaces to continue the list.
    return app::runScenarioText("delta: 0.02\nsteps:\n  - load: Pool\n" + steps, "pool.yaml", settings);
  }
  static std::string all(const app::ScenarioReport& r) {
    std::string s;
    for (auto& m : r.messages) s += m + "\n";
    return s;
  }
};
app::ScenarioSettings AnimatorExpect::settings;

}  // namespace

TEST_F(AnimatorExpect, StatesAndParametersReadAsFieldsOfTheAnimator) {
  // Fifty frames of 0.02 s make 1 s, half of Float's 2 s loop, hence 0.5; one frame is 0.01 of the
  // loop, so the tolerance allows for two. With no transition running, nextState is null. One
  // frame after Dive is called the fade has begun and the trigger already reads false, as the
  // transition has used it up. A further 0.6 s outlasts the 0.5 s fade, which leaves Dive as the
  // state.
  auto r = run(R"(
  - frames: 50
  - expect:
      field:
        - {object: Orca, component: Animator, field: state, value: Float}
        - {object: Orca, component: Animator, field: normalizedTime, value: 0.5, tolerance: 0.02}
        - {object: Orca, component: Animator, field: length, value: 2}
        - {object: Orca, component: Animator, field: inTransition, value: false}
        - {object: Orca, component: Animator, field: nextState, value: ~}
        - {object: Orca, component: Animator, field: "state[1]", value: Flap}
        - {object: Orca, component: Animator, field: parameters.Speed, value: 0.5}
        - {object: Orca, component: Animator, field: parameters.Laps, value: 2}
        - {object: Orca, component: Animator, field: parameters.Calm, value: true}
        - {object: Orca, component: Animator, field: parameters.Dive, value: false}
        - {object: Orca, component: Animator, field: speed, value: 1}
  - call: {object: Orca, component: Coach, operation: Dive}
  - frames: 1
  - expect:
      field:
        - {object: Orca, component: Animator, field: inTransition, value: true}
        - {object: Orca, component: Animator, field: nextState, value: Dive}
        - {object: Orca, component: Animator, field: parameters.Dive, value: false}
  - seconds: 0.6
  - expect: {field: {object: Orca, component: Animator, field: state, value: Dive}}
)");
  EXPECT_TRUE(r.passed) << all(r);
}

TEST_F(AnimatorExpect, AWrongReadNamesTheAnimatorWhatWasExpectedAndWhatWasFound) {
  // Each message is a part that the report must contain. Some cases read a wrong value, some
  // expect a value of the wrong kind, which gets its own wording, and the last three name
  // something that does not exist: the controller has layers 0 and 1 only. The quotes around
  // state[4] are needed because a bare bracket would end the word inside a YAML flow mapping.
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  } cases[] = {
      {"state", "Dive", "step 3 (expect): field Orca Animator.state: expected \"Dive\", found \"Float\""},
      {"parameters.Laps", "3", "Animator.parameters.Laps: expected 3, found 2"},
      {"parameters.Calm", "false", "Animator.parameters.Calm: expected false, found true"},
      {"parameters.Speed", "0.75", "Animator.parameters.Speed: expected 0.75, found 0.5"},
      {"parameters.Laps", "lots", "Animator.parameters.Laps: the expected value is wrong: expected a whole number"},
      {"state", "[Float]", "Animator.state: the expected value is wrong: expected a name"},
      {"parameters.Depth", "1", "Animator on 'Orca': no parameter 'Depth'"},
      {"\"state[4]\"", "Float", "Animator on 'Orca': no layer '4'"},
      {"mood", "happy", "Animator has nothing called 'mood'"},
  };
  for (auto& c : cases) {
    // Load, frames, expect: the failing step is number 3.
    auto r = run(std::string("  - frames: 1\n  - expect: {field: {object: Orca, component: Animator, field: ") + c.field +
                 ", value: " + c.value + "}}\n");
    EXPECT_FALSE(r.passed) << c.field;
    EXPECT_EQ(r.failedStep, 3) << c.field;
    EXPECT_NE(all(r).find(c.message), std::string::npos) << c.field << "\n" << all(r);
  }
}

TEST_F(AnimatorExpect, AnAnimatorWithoutAControllerHasNothingToRead) {
  // Having no controller must fail the expectation with a reason, not pass because there is
  // nothing to compare.
  auto r = run("  - expect: {field: {object: Empty, component: Animator, field: state, value: Float}}\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(all(r).find("field Empty Animator.state: Animator on 'Empty' has no controller"), std::string::npos) << all(r);
}

TEST_F(AnimatorExpect, ANaNNeverMeetsANumber) {
  // Comparisons with NaN are false, so a check that fails only when the difference exceeds the
  // tolerance would let NaN through. The wide tolerances make sure that no near miss explains the
  // failure.
  const char* expectations[] = {
      "{field: {object: Orca, component: Transform, field: position, value: [0, 0, 0], tolerance: 1}}",
      "{field: {object: Orca, component: Animator, field: parameters.Speed, value: 0.5, tolerance: 1}}",
      "{time_scale: 1}",
  };
  for (const char* e : expectations) {
    // No frames step stands between Spoil and the expectation. Failing at step 3 also shows that
    // the call in step 2 itself succeeded.
    auto r = run(std::string("  - call: {object: Orca, component: Coach, operation: Spoil}\n  - expect: ") + e + "\n");
    EXPECT_FALSE(r.passed) << e;
    EXPECT_EQ(r.failedStep, 3) << e << "\n" << all(r);
  }
}
