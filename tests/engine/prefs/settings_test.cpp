/*
 * Loads Settings from TOML text or files, a shipped set with an optional user set laid over it,
 * and checks values, origins and reported problems. The shipped set decides which keys exist and
 * of what type; the user set may only change their values. On a problem the load returns false and
 * errors() names the file and, for faults inside it, line and key. The last test loads the real
 * content file instead of sample text.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/prefs/settings.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"
#include "orca_content_dir.hpp"

using namespace orca;

namespace {

constexpr const char* kShipped = R"([web]
store_page = "https://shipped.example.org/store"
more_games_page = "https://shipped.example.org/more"

[ads]
game_id = "1234"
test_mode = true
volume = 0.5

[smtp]
host = "smtp.example.org"
port = 587
password_file = ""
)";

struct SettingsFiles : ::testing::Test {
  Settings settings;
  uint64_t mark = Log::mark();
};

}  // namespace

TEST_F(SettingsFiles, ShippedValuesReadByDottedKeyAndType) {
  ASSERT_TRUE(settings.loadText(kShipped, "shipped.toml"));
  EXPECT_EQ(settings.getString("web.store_page"), "https://shipped.example.org/store");
  EXPECT_EQ(settings.getInt("smtp.port"), 587);
  EXPECT_TRUE(settings.getBool("ads.test_mode"));
  EXPECT_EQ(settings.getFloat("ads.volume"), 0.5);
  EXPECT_EQ(settings.getFloat("smtp.port"), 587.0) << "an integer reads as a number too";
  EXPECT_EQ(settings.origin("smtp.port"), "shipped.toml:12");
  // Only values count as settings; a table is not one.
  EXPECT_FALSE(settings.has("web"));
  EXPECT_TRUE(settings.errors().empty());
}

TEST_F(SettingsFiles, TheUserFileOverridesWithValuesOfTheSameType) {
  // The integer 1 is accepted for volume, which ships as 0.5, and reads back as 1.0.
  ASSERT_TRUE(settings.loadText(kShipped, "shipped.toml", "[smtp]\nport = 2525\n[ads]\nvolume = 1\n", "user.toml"));
  EXPECT_EQ(settings.getInt("smtp.port"), 2525);
  EXPECT_EQ(settings.origin("smtp.port"), "user.toml:2");
  EXPECT_EQ(settings.getFloat("ads.volume"), 1.0);
  EXPECT_EQ(settings.getString("smtp.host"), "smtp.example.org");
}

TEST_F(SettingsFiles, ProblemsInTheUserFileNameFileLineAndKeyAndKeepTheRest) {
  struct Case {
    const char* user;
    int line;
    const char* key;
    const char* says;
  };
  const Case cases[] = {
      {"[smtp]\nport = \"587\"\n", 2, "smtp.port", "wrong type: a string where an integer is expected"},
      {"[web]\nstore_pgae = \"x\"\n", 2, "web.store_pgae", "no such setting"},
      {"web = \"x\"\n", 1, "web", "is a table of settings, not a value"},
      {"[ads]\ntest_mode = yes\n", 2, "ads.test_mode", ""},
      {"# mine\n[smtp]\nhost = \"a\"\nport = 25\nport = 26\n", 5, "smtp.port", ""},
      {"[smtp\nport = 1\n", 1, "smtp", ""},
      {"[smtp]\npassword = \"hunter2\"\n", 2, "smtp.password", "never read from a settings file"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.user);
    Settings s;
    mark = Log::mark();
    EXPECT_FALSE(s.loadText(kShipped, "shipped.toml", c.user, "/home/p/.config/orca/settings.toml"));
    ASSERT_EQ(s.errors().size(), 1u);
    auto& e = s.errors()[0];
    EXPECT_EQ(e.file, "/home/p/.config/orca/settings.toml");
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.key, c.key);
    EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
    EXPECT_TRUE(Log::contains("settings: " + e.text(), mark));
    // The error names the key smtp.password but must not repeat its value.
    EXPECT_FALSE(Log::contains("hunter2", mark));
    EXPECT_EQ(s.getString("web.store_page"), "https://shipped.example.org/store");
    // In the duplicate case "port = 25" is well formed and comes before the fault, yet 587 stays:
    // a user text with an error is not applied in part.
    EXPECT_EQ(s.getInt("smtp.port"), 587) << "a broken user file changes nothing";
  }
}

TEST_F(SettingsFiles, ABrokenShippedFileIsNamed) {
  EXPECT_FALSE(settings.loadText("[web]\nstore_page = \n", "content/settings.toml"));
  ASSERT_EQ(settings.errors().size(), 1u);
  // rfind with position 0 can match only at the start, so this checks that the text begins with
  // file and line.
  EXPECT_EQ(settings.errors()[0].text().rfind("content/settings.toml:2:", 0), 0u) << settings.errors()[0].text();
  EXPECT_EQ(settings.errors()[0].key, "web.store_page");
  EXPECT_EQ(settings.getString("web.store_page", "fallback"), "fallback");
}

TEST_F(SettingsFiles, AReadOfTheWrongTypeOrAnAbsentKeyGivesTheDefaultAndSaysSoOnce) {
  ASSERT_TRUE(settings.loadText(kShipped, "shipped.toml"));
  EXPECT_EQ(settings.getString("smtp.port", "none"), "none");
  EXPECT_EQ(settings.getInt("smtp.host", -1), -1);
  EXPECT_EQ(settings.getBool("web.nothing", true), true);
  // Repeats the first read and must add no line: four reads, three lines.
  settings.getString("smtp.port");
  auto lines = Log::since(mark);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "settings: shipped.toml:12:8: setting 'smtp.port': is an integer, not a string");
  EXPECT_EQ(lines[2], "settings: no setting 'web.nothing'");
}

TEST_F(SettingsFiles, FilesOnDiskAndAMissingUserFile) {
  orca::testing::ScratchDir dir;
  orca::testing::writeBytes(dir.path() / "shipped.toml", kShipped);
  // An absent user file, even in an absent directory, is no fault; an absent shipped file, below,
  // is.
  EXPECT_TRUE(settings.load(dir.path() / "shipped.toml", dir.path() / "absent" / "settings.toml"));
  EXPECT_EQ(settings.getInt("smtp.port"), 587);

  EXPECT_FALSE(settings.load(dir.path() / "nothing.toml", dir.path() / "settings.toml"));
  ASSERT_EQ(settings.errors().size(), 1u);
  EXPECT_EQ(settings.errors()[0].text(), (dir.path() / "nothing.toml").string() + ": cannot be read");
}

TEST_F(SettingsFiles, TheShippedSettingsLoadCleanlyWithTheTypesTheServicesRead) {
  ASSERT_TRUE(settings.load(std::filesystem::path(ORCA_CONTENT_DIR) / "settings.toml", ""));
  // A key that is missing or no string gives the default "?", so a text starting with it means
  // failure. An empty value passes.
  for (const char* key : {"web.store_page", "web.more_games_page", "web.privacy_policy_page", "share.store_address",
                          "ads.game_id", "smtp.host", "smtp.account", "smtp.password_file"})
    EXPECT_TRUE(settings.has(key) && !settings.getString(key, "?").starts_with("?")) << key;
  EXPECT_GT(settings.getInt("smtp.port"), 0);
  // The result is not needed: a missing key or a wrong type would write a log line, which the next
  // check catches.
  settings.getBool("ads.test_mode");
  EXPECT_TRUE(Log::since(mark).empty()) << Log::since(mark).front();
}
