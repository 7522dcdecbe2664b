/*
 * Plays a level through scripted input while a recorder system watches, then runs the written file
 * as a scenario and expects it to pass. The fixture turns object paths and key names into timed
 * input on the shipped game. The order at the start matters: progress is set and captured and the
 * random generator seeded before the scene loads, so that the replay can begin from the same
 * state.
 */
#include "app/input_recorder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/scenario.hpp"
#include "app/scenario_io.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/level/GameManager.hpp"
#include "tests/app/shipped_game.hpp"

using namespace orca;
namespace fs = std::filesystem;

namespace {

struct Recording : app::testing::ShippedGame {
  // The process id keeps test processes running at once from sharing a file.
  fs::path file = fs::temp_directory_path() / ("orca_recording_" + std::to_string(::getpid()) + ".yaml");
  ~Recording() override { fs::remove(file); }
  ScriptedInput& hand() { return InputSystem::ensure(*engine).scripted(); }
  // Finds the object's centre on screen and presses there, with frames between moving, pressing
  // and releasing so that each is seen in a frame of its own. A failed assertion leaves only this
  // helper, not the calling test.
  void press(const char* path) {
    std::string error;
    GameObject* o = engine->activeScene().findPath(path);
    ASSERT_NE(o, nullptr) << path;
    auto at = app::makeScenarioUi(*engine)->centreOf(*o, error);
    ASSERT_TRUE(at) << error;
    hand().pointerMove(*at);
    frames(3);
    hand().pointerDown(*at);
    frames(4);
    hand().pointerUp(*at);
    frames(2);
  }
  void hold(const char* key, int n) {
    hand().keyDown(key);
    frames(n);
    hand().keyUp(key);
    frames(1);
  }
};

}  // namespace

// Level 1 played as a hand would play it — the start button pressed on screen, swimming and
// steering with the keys — and recorded; the recording replays to the same end.
TEST_F(Recording, ALevelPlayedByHandReplaysToTheSameEnd) {
  Prefs::setInt("key", 1);
  Prefs::setInt("openlevel", 1);
  const std::string saved = app::InputRecorder::savedProgress();
  Random::seed(app::InputRecorder::kSeed);
  ASSERT_TRUE(engine->loadSceneNow("3"));
  auto* recorder = engine->addSystem(std::make_unique<app::InputRecorder>(*engine, file.string(), "3", saved));
  // Waits up to 900 frames, 15 seconds of stepped time, for the start button to appear.
  for (int i = 0; i < 900 && !engine->activeScene().findPath("PopCanvas/StartOKButton")->activeInHierarchy(); ++i)
    frames(1);
  frames(30);
  press("PopCanvas/StartOKButton");
  ASSERT_EQ(engine->time.timeScale, 1.0f) << "the level started";
  const vec3 start = engine->findWithTag("Player")->transform().position();
  hold("W", 150);
  EXPECT_GT(glm::distance(engine->findWithTag("Player")->transform().position(), start), 1.0f) << "it swam";
  EXPECT_TRUE(game::GameManager::Instance && game::GameManager::Instance->playing());
  hold("D", 40);
  hold("W", 120);
  hold("A", 25);
  hold("Space", 30);
  hold("W", 90);
  frames(30);
  ASSERT_TRUE(recorder->write());
  const std::string text = recorder->text();
  EXPECT_NE(text.find("key: {down: \"w\"}"), std::string::npos) << text;
  EXPECT_NE(text.find("pointer: {down: "), std::string::npos) << text;
  EXPECT_NE(text.find("component: Transform, field: position"), std::string::npos) << text;

  app::ScenarioReport replay = app::runScenarioFile(file.string(), {});
  std::string why;
  for (auto& m : replay.messages) why += m + "\n";
  EXPECT_TRUE(replay.passed) << why << text;

  // The end it checks is really the end: without the steering it ends elsewhere.
  std::string unsteered = text;
  // Each pass erases one press of D, so the loop ends when none is left; the releases stay.
  for (size_t at; (at = unsteered.find("  - key: {down: \"d\"}\n")) != std::string::npos;)
    unsteered.erase(at, std::string("  - key: {down: \"d\"}\n").size());
  // This replay must fail, or the recorded checks would pass whatever the player did.
  EXPECT_FALSE(app::runScenarioText(unsteered, "unsteered.yaml", {}).passed) << text.substr(text.rfind("expect"));
}
