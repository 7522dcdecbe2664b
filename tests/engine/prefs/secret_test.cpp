/*
 * Checks where readSecret and Settings find the SMTP password, which files they refuse, and that
 * neither errors nor the log show it. The environment variable wins over the file and is removed
 * once read. A file must be regular, not empty, owned by this user and closed to others; a refusal
 * gives no secret and an error text, while an absent file gives no secret and no error. The
 * variable belongs to the whole process, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/prefs/secret.hpp"
#include "engine/prefs/settings.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"

using namespace orca;
using namespace orca::testing;

namespace {

constexpr const char* kEnv = "ORCA_SMTP_PASSWORD";
constexpr const char* kShipped = "[smtp]\nhost = \"h\"\npassword_file = \"\"\n";

struct Secrets : ::testing::Test {
  ScratchDir dir;
  uint64_t mark = Log::mark();
  // A value from the tester's own environment would win over the files made here.
  void SetUp() override { ::unsetenv(kEnv); }
  void TearDown() override { ::unsetenv(kEnv); }
  // The mode is set by chmod after writing, so the umask does not alter it. The name may contain a
  // directory, which must exist already.
  std::filesystem::path file(const std::string& text, mode_t mode, const char* name = "smtp-password") {
    auto p = dir.path() / name;
    writeBytes(p, text);
    setMode(p, mode);
    return p;
  }
};

}  // namespace

TEST_F(Secrets, TheEnvironmentComesFirstAndIsThenCleared) {
  auto f = file("from-file\n", 0600);
  ::setenv(kEnv, "from-env", 1);
  std::string error;
  auto s = readSecret(kEnv, f, error);
  ASSERT_TRUE(s);
  EXPECT_STREQ(s->reveal(), "from-env");
  EXPECT_EQ(std::getenv(kEnv), nullptr) << "programs started later must not inherit it";
  // The same call now falls through to the file, as the first one removed the variable.
  s = readSecret(kEnv, f, error);
  ASSERT_TRUE(s);
  EXPECT_STREQ(s->reveal(), "from-file");
}

TEST_F(Secrets, OnlyAPrivateFileOfThisUserIsRead) {
  struct Case {
    const char* text;
    mode_t mode;
    const char* says;  // "" = read
  };
  // One line end, "\n" or "\r\n", is not part of the secret, while the space inside is; a lone
  // "\n" therefore counts as empty. Mode 0640 lets the group read and 0604 everyone else, and
  // either is enough for a refusal.
  const Case cases[] = {
      {"pa ss\r\n", 0600, ""},
      {"pa ss", 0400, ""},
      {"pa ss\n", 0640, "can be read by others (mode 0640); make it private with: chmod 600 "},
      {"pa ss\n", 0604, "can be read by others (mode 0604)"},
      {"\n", 0600, "is empty"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::string error;
    auto s = readSecret(kEnv, file(c.text, c.mode), error);
    if (*c.says == '\0') {
      ASSERT_TRUE(s) << error;
      EXPECT_STREQ(s->reveal(), "pa ss");
      EXPECT_EQ(error, "");
    } else {
      EXPECT_FALSE(s);
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
      EXPECT_EQ(error.find("pa ss"), std::string::npos) << "the error shows the secret";
    }
  }
}

TEST_F(Secrets, FilesThatAreNotThePlayersOwnAreRefused) {
  std::string error;
  EXPECT_FALSE(readSecret(kEnv, dir.path() / "none", error));
  EXPECT_EQ(error, "") << "no file is no secret, not a fault";
  EXPECT_FALSE(readSecret(kEnv, dir.path(), error));
  EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
  if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
  auto f = file("x", 0600);
  // A group of -1 leaves the group as it is. The test runs as root here and could read the file,
  // so the refusal must come from the check of the owner.
  ASSERT_EQ(::chown(f.c_str(), unprivilegedUid(), static_cast<gid_t>(-1)), 0);
  EXPECT_FALSE(readSecret(kEnv, f, error));
  EXPECT_NE(error.find("belongs to another user"), std::string::npos) << error;
}

TEST_F(Secrets, SettingsFindThePasswordBesideTheUserFileAndNeverLogIt) {
  file("s3cret-value\n", 0600);
  Settings settings;
  // This file is never created: loadText gets its text as an argument, and the path serves for
  // finding password files beside it.
  auto user = (dir.path() / "settings.toml").string();
  ASSERT_TRUE(settings.loadText(kShipped, "shipped.toml", "", user));
  ASSERT_TRUE(settings.smtpPassword());
  EXPECT_STREQ(settings.smtpPassword()->reveal(), "s3cret-value");

  // A relative password_file is looked up in the directory of the user file, as the path in the
  // expected message shows.
  file("s3cret-value\n", 0644, "named");
  Settings loose;
  EXPECT_FALSE(loose.loadText(kShipped, "shipped.toml", "[smtp]\npassword_file = \"named\"\n", user));
  EXPECT_EQ(loose.smtpPassword(), nullptr);
  ASSERT_EQ(loose.errors().size(), 1u);
  EXPECT_EQ(loose.errors()[0].key, "smtp.password_file");
  EXPECT_NE(loose.errors()[0].message.find("chmod 600 " + (dir.path() / "named").string()), std::string::npos);

  // A file that is named but absent is an error, unlike an absent default file.
  Settings missing;
  EXPECT_FALSE(missing.loadText(kShipped, "shipped.toml", "[smtp]\npassword_file = \"gone\"\n", user));
  EXPECT_NE(missing.errors()[0].message.find("does not exist"), std::string::npos);
  // Covers all three loads, since the mark dates from the start of the test.
  for (auto& line : Log::since(mark)) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST_F(Secrets, AnUnreachableDefaultPasswordFileIsNoFault) {
  auto closed = dir.path() / "closed";
  std::filesystem::create_directory(closed);
  file("x\n", 0600, "closed/smtp-password");
  // Run as root, the child becomes nobody and cannot enter this directory. Under any other user it
  // keeps its id and can, so only a run as root reaches the case.
  setMode(closed, 0700);
  std::string result = inChild(
      [&] {
        Settings s;
        if (!s.loadText(kShipped, "shipped.toml", "", (closed / "settings.toml").string()))
          return s.errors()[0].text();
        return std::string();
      },
      true);
  EXPECT_EQ(result, "");
}
