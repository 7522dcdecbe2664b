// Whole-content tests: every shipped file checks clean, survives a dump and reload, and
// damaged copies of real scene files give errors, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/check.hpp"
#include "app/engine_setup.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/scene_files.hpp"
#include "game/register_game.hpp"
#include "tests/support/testing.hpp"
#include "orca_content_dir.hpp"

using namespace orca;

namespace {

const std::string kFixtures = std::string(ORCA_TEST_DIR) + "/content";

// An engine with every engine and game class described and `content` registered.
struct Content : ::testing::Test {
  std::unique_ptr<Engine> engine;
  void use(const std::string& content) {
    engine.reset();
    Assets::forgetFiles();
    Templates::clear();
    engine = std::make_unique<Engine>();
    app::Options o;
    o.headless = true;
    o.contentDir = content;
    o.dataDir = ":memory:";
    app::setupEngine(*engine, o);
    game::registerGame();
  }
  ~Content() override {
    engine.reset();
    Templates::clear();
    Assets::forgetFiles();
  }
  static std::vector<std::string> sceneFiles() {
    std::vector<std::string> out;
    for (const std::string& dir : {std::string(ORCA_CONTENT_DIR), kFixtures})
      for (const std::string& f : yamlFiles(dir + "/scenes")) out.push_back(f);
    return out;
  }
};

}  // namespace

TEST_F(Content, TheShippedContentAndTheFixturesCheckClean) {
  app::CheckResult r = app::checkContent({ORCA_CONTENT_DIR, kFixtures}, ORCA_CONTENT_DIR);
  std::string all;
  for (auto& e : r.errors) all += e.str() + "\n";
  EXPECT_TRUE(r.errors.empty()) << all;
  EXPECT_TRUE(r.missing.empty());
  EXPECT_GE(r.files, 4);
}

TEST_F(Content, EverySceneAndTemplateLoadsTheSameFromItsOwnDump) {
  for (const std::string& dir : {std::string(ORCA_CONTENT_DIR), kFixtures}) {
    use(dir);
    auto roundTrip = [&](const std::string& file, Scene& first) {
      std::string dump1 = dumpScene(first);
      Scene second("again");
      LoadErrors errors;
      EXPECT_TRUE(loadSceneText(dump1, file + " (dump)", second, errors)) << (errors.empty() ? "" : errors[0].str());
      EXPECT_EQ(dump1, dumpScene(second)) << file;
      EXPECT_EQ(first.objectCount(), second.objectCount()) << file;
    };
    for (const std::string& f : yamlFiles(dir + "/scenes")) {
      Scene s(stemOf(f));
      LoadErrors errors;
      ASSERT_TRUE(loadSceneFile(f, s, errors)) << errors[0].str();
      roundTrip(f, s);
    }
    for (const std::string& name : Templates::names()) {
      GameObject* proto = Templates::get(name);
      ASSERT_TRUE(proto) << name;
      Scene s(name);
      LoadErrors errors;
      ASSERT_TRUE(loadSceneText("objects:\n  - template: " + name + "\n", name, s, errors)) << errors[0].str();
      EXPECT_EQ(dumpObject(*s.roots()[0]), dumpObject(*proto)) << name;
      roundTrip(name, s);
    }
  }
}

TEST_F(Content, DamagedCopiesOfRealSceneFilesGiveErrorsNotCrashes) {
  use(kFixtures);
  std::mt19937 rng(20240611);
  const std::string noise = ":-[]{},#&*!|>'\"%@` \n\t\x01\xff" "0123456789abcxyz";
  int loaded = 0, refused = 0;
  auto attempt = [&](const std::string& text) {
    Scene s("damaged");
    LoadErrors errors;
    bool ok = loadSceneText(text, "damaged.yaml", s, errors);
    ok ? ++loaded : ++refused;
    if (!ok) {
      EXPECT_FALSE(errors.empty());
      for (auto& e : errors) EXPECT_FALSE(e.message.empty()) << e.str();
    }
  };
  for (const std::string& f : sceneFiles()) {
    std::string text;
    ASSERT_TRUE(readFile(f, text));
    // About 60 cut points and up to a hundred mutations a file, whatever its size: with thirty
    // and more scenes, large ones among them, more would take the suite far past its time.
    const size_t step = std::max<size_t>(7, text.size() / 60);
    for (size_t cut = 0; cut < text.size(); cut += step) attempt(text.substr(0, cut));
    const int mutations = text.size() > 20000 ? 25 : 100;
    for (int i = 0; i < mutations; ++i) {
      std::string t = text;
      int edits = 1 + static_cast<int>(rng() % 4);
      for (int k = 0; k < edits && !t.empty(); ++k) {
        size_t at = rng() % t.size();
        switch (rng() % 4) {
          case 0: t[at] = noise[rng() % noise.size()]; break;            // replace a byte
          case 1: t.insert(at, 1, noise[rng() % noise.size()]); break;   // insert one
          case 2: t.erase(at, 1 + rng() % 12); break;                    // delete a run
          case 3: t.insert(at, t.substr(rng() % t.size(), 1 + rng() % 40)); break;  // copy a run
        }
      }
      attempt(t);
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);  // some damage leaves a valid file, which must load
}
