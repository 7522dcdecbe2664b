/*
 * Checks which directories are chosen from the environment, and how a PrefsSystem object ties the
 * store and the global settings to its lifetime. It is given a data directory, the content
 * directory and the directory of the user's settings.toml; while it lives, Prefs and
 * Settings::global() answer from them, and once it is gone Prefs has no file. Environment and log
 * echo belong to the whole process, so the tests change them for a limited scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/core/log.hpp"
#include "engine/prefs/paths.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/prefs/prefs_system.hpp"
#include "engine/prefs/settings.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"
#include "orca_content_dir.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

// Sets an environment variable for one scope and puts the old value back.
struct EnvVar {
  std::string name;
  // Empty when the variable was not set, which the destructor must tell apart from a variable set
  // to an empty text.
  std::optional<std::string> old;
  // Copies the old text before the change, since setenv may invalidate the pointer from getenv. A
  // null value unsets the variable.
  EnvVar(std::string n, const char* value) : name(std::move(n)) {
    if (const char* v = std::getenv(name.c_str())) old = v;
    value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
  }
  ~EnvVar() { old ? ::setenv(name.c_str(), old->c_str(), 1) : ::unsetenv(name.c_str()); }
};

}  // namespace

TEST(PrefsPaths, TheXdgDirectoriesAreUsedOnlyWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* data;
    const char* config;
  };
  const Case cases[] = {
      {"/srv/xdg", "/srv/xdg/orca", "/srv/xdg/orca"},
      {"relative/dir", "/home/p/.local/share/orca", "/home/p/.config/orca"},
      {"", "/home/p/.local/share/orca", "/home/p/.config/orca"},
      {nullptr, "/home/p/.local/share/orca", "/home/p/.config/orca"},
  };
  EnvVar home("HOME", "/home/p");
  for (auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    // Made anew in each round, so the old values are back before the next case; HOME stays fixed
    // throughout.
    EnvVar data("XDG_DATA_HOME", c.xdg), config("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(defaultDataDir(), c.data);
    EXPECT_EQ(defaultConfigDir(), c.config);
  }
}

TEST(PrefsSystemSetup, OpensTheStoreAndTheSettingsAndClosesWithTheEngine) {
  ScratchDir dir;
  writeBytes(dir.path() / "settings.toml", "[smtp]\nport = 2525\n");
  {
    PrefsSystem system({(dir.path() / "data").string(), ORCA_CONTENT_DIR, dir.path().string()});
    EXPECT_TRUE(Prefs::persistent());
    EXPECT_EQ(Prefs::file(), dir.path() / "data" / Prefs::kFileName);
    // Read back at the end of the test, after a second system has run in memory, to show that the
    // file kept it.
    Prefs::setInt("openlevel", 3);
    EXPECT_EQ(Settings::global().getInt("smtp.port"), 2525);
    EXPECT_FALSE(Settings::global().getString("web.store_page").empty());
  }
  EXPECT_FALSE(Prefs::file());
  EXPECT_FALSE(Prefs::hasKey("openlevel"));
  {
    PrefsSystem system({":memory:", ORCA_CONTENT_DIR, dir.path().string()});
    EXPECT_FALSE(Prefs::persistent());
    // The in-memory store must not see the 3 that is on disk in the data directory.
    EXPECT_FALSE(Prefs::hasKey("openlevel"));
  }
  ASSERT_TRUE(Prefs::open(dir.path() / "data"));
  EXPECT_EQ(Prefs::getInt("openlevel"), 3);
  Prefs::close();
}

// A problem in the user's settings shows once on the terminal, whether the log is echoed there
// (window mode) or not (headless).
TEST(PrefsSystemSetup, ASettingsProblemIsPrintedOnceInEitherMode) {
  for (bool echo : {true, false}) {
    SCOPED_TRACE(echo ? "window" : "headless");
    ScratchDir dir;
    writeBytes(dir.path() / "settings.toml", "[smtp]\nport = \"many\"\n");
    // Must come before the constructor, which loads the settings and reports the problem.
    Log::setEcho(echo);
    ::testing::internal::CaptureStderr();
    { PrefsSystem system({":memory:", ORCA_CONTENT_DIR, dir.path().string()}); }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Log::setEcho(false);
    size_t count = 0;
    // Counts each mention by searching on from one past the last hit. A message both echoed by the
    // log and printed directly would give 2.
    for (size_t at = printed.find("smtp.port"); at != std::string::npos; at = printed.find("smtp.port", at + 1)) ++count;
    EXPECT_EQ(count, 1u) << printed;
    Prefs::close();
  }
}
