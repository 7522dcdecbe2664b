/*
 * Checks how the player is told that progress is not being saved: by an on-screen notice, a log
 * line and, without a screen, standard error. The fixture puts the preference store into a chosen
 * state, and the tests then ask for the notice directly or let a watching system find the problem.
 * The store and the log are reached statically, so log checks look only past a mark and the store
 * is closed after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/unsaved_progress_notice.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/testing.hpp"

using namespace orca;

namespace {

// The preference store in the state a case asks for: saved, in memory by choice, or unsaved
// because its data directory cannot be made (a file is in the way).
enum class Store { Saved, InMemory, Unsaved };

struct Notice : ::testing::Test, orca::testing::EngineFixture {
  // Named after the process, so that runs at the same time do not remove each other's folder.
  std::filesystem::path scratch = std::filesystem::path(::testing::TempDir()) / ("notice-" + std::to_string(::getpid()));
  Notice() { std::filesystem::create_directories(scratch); }
  ~Notice() override {
    // The store is closed before its folder is deleted under it.
    Prefs::close();
    std::filesystem::remove_all(scratch);
  }
  void open(Store s) {
    if (s == Store::InMemory) return Prefs::openInMemory();
    if (s == Store::Saved) {
      ASSERT_TRUE(Prefs::open(scratch / "data"));
      return;
    }
    // An empty plain file takes the name, so a directory cannot be made there.
    std::FILE* f = std::fopen((scratch / "blocked").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_FALSE(Prefs::open(scratch / "blocked"));
    ASSERT_FALSE(Prefs::problem().empty());
  }
  // Gives a marker string rather than a null access when the object or its text is missing.
  std::string textOf(const char* path) {
    GameObject* o = engine.find(path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "(none)";
  }
};

}  // namespace

TEST_F(Notice, OnlyAStoreThatCannotBeSavedIsToldAndOnlyOnScreenIsItShown) {
  struct Case {
    Store store;
    bool onScreen;
    bool shown;
    bool logged;
  } cases[] = {
      {Store::Saved, true, false, false},
      {Store::InMemory, true, false, false},
      {Store::Unsaved, false, false, true},
      {Store::Unsaved, true, true, true},
  };
  for (const Case& c : cases) {
    // Gives each pair of store and screen its own number: Unsaved is 2, so off screen it is 4 and
    // on screen 5.
    SCOPED_TRACE(static_cast<int>(c.store) * 2 + c.onScreen);
    open(c.store);
    uint64_t mark = Log::mark();
    GameObject* notice = app::tellUnsavedProgress(engine, c.onScreen);
    EXPECT_EQ(notice != nullptr, c.shown);
    EXPECT_EQ(Log::contains("The player is told: progress will not be saved this time", mark), c.logged);
    if (notice) engine.destroy(notice);
    frames(1);
    Prefs::close();
  }
}

TEST_F(Notice, TheNoticeSaysWhyOutlivesASceneChangeAndGoesAfterItsTime) {
  open(Store::Unsaved);
  GameObject* notice = app::tellUnsavedProgress(engine, true, 1.0f);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(textOf("UnsavedProgressNotice/Panel/Headline"), "Progress will not be saved this time");
  // rfind with position 0 can match only at the start, so this is a prefix check and leaves the
  // rest of the message open.
  EXPECT_EQ(textOf("UnsavedProgressNotice/Panel/Detail").rfind("The data directory " + (scratch / "blocked").string(), 0), 0u)
      << textOf("UnsavedProgressNotice/Panel/Detail");
  engine.registerScene("Next", sceneFromCode([](Scene&) {}));
  engine.loadScene("Next");
  engine.time.timeScale = 0;  // it counts real time
  frames(30);
  EXPECT_EQ(engine.activeScene().name(), "Next");
  EXPECT_NE(engine.find("UnsavedProgressNotice"), nullptr);
  // After 30 frames the notice is still up; 65 in all outlast its one second.
  frames(35);
  EXPECT_EQ(engine.find("UnsavedProgressNotice"), nullptr);
}

// A store that stops saving during play is told at the end of that frame, once.
TEST_F(Notice, AProblemThatAppearsDuringPlayIsToldOnceAtTheEndOfItsFrame) {
  open(Store::Saved);
  engine.addSystem(std::make_unique<app::UnsavedProgressWatch>(engine, true));
  frames(2);
  EXPECT_EQ(engine.find("UnsavedProgressNotice"), nullptr);
  open(Store::Unsaved);  // as when the file stops taking writes
  frames(1);
  ASSERT_NE(engine.find("UnsavedProgressNotice"), nullptr);
  EXPECT_EQ(textOf("UnsavedProgressNotice/Panel/Headline"), "Progress will not be saved this time");
  // Marked after the first telling, so only a repeat would be found.
  const uint64_t mark = Log::mark();
  frames(3);
  EXPECT_FALSE(Log::contains("The player is told", mark)) << "told once";
}

// Headless runs echo no log, yet whoever runs them hears that nothing is being saved.
TEST_F(Notice, WithoutAScreenTheProblemIsPrintedToo) {
  open(Store::Unsaved);
  // With the echo off, what is captured cannot be the log's own output.
  Log::setEcho(false);
  ::testing::internal::CaptureStderr();
  app::tellUnsavedProgress(engine, false);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.rfind("The player is told: progress will not be saved this time: the data directory", 0), 0u)
      << printed;
}
