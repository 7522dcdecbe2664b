/*
 * Checks Prefs on a healthy store: what reads give for absent keys, how types and values outlast a
 * reopening, how deletions reach the file, and how a closed or in-memory store answers. The
 * fixture opens a store in a new scratch directory before each test and closes it afterwards.
 * Where saving matters, a test writes, calls reopen() and reads again, so that the answer comes
 * from the file and not from what the open store still held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"

using namespace orca;
using orca::testing::ScratchDir;

namespace {

struct PrefsStore : ::testing::Test {
  ScratchDir dir;
  uint64_t mark = Log::mark();
  void SetUp() override { ASSERT_TRUE(Prefs::open(dir.path())) << Prefs::problem(); }
  void TearDown() override { Prefs::close(); }
  // A failed ASSERT returns from this function only; the calling test goes on, with a store that
  // may not be persistent.
  void reopen() {
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir.path())) << Prefs::problem();
  }
};

// Compares bytes because == finds a NaN unequal to itself and -0.0f equal to 0.0f.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(PrefsStore, AbsentKeysReadAsZeroEmptyOrTheGivenDefault) {
  EXPECT_FALSE(Prefs::hasKey("openlevel"));
  EXPECT_EQ(Prefs::getInt("openlevel"), 0);
  EXPECT_EQ(Prefs::getFloat("GlobalVolume"), 0.0f);
  EXPECT_EQ(Prefs::getString("Language"), "");
  EXPECT_EQ(Prefs::getInt("openlevel", 6), 6);
  EXPECT_EQ(Prefs::getFloat("GlobalVolume", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::getString("Language", "English"), "English");
  EXPECT_FALSE(Prefs::type("openlevel"));
  EXPECT_FALSE(Prefs::hasKey("openlevel")) << "a read must not create the key";
}

TEST_F(PrefsStore, AKeyHoldsOneTypeAndOtherTypesReadAsAbsent) {
  Prefs::setInt("k", 3);
  EXPECT_EQ(Prefs::getFloat("k", 9.0f), 9.0f);
  EXPECT_EQ(Prefs::getString("k"), "");
  EXPECT_EQ(Prefs::type("k"), Prefs::Type::Int);

  // The new type replaces the old one, and nothing is converted: even the text "3" reads as 0
  // through getInt.
  Prefs::setString("k", "3");
  EXPECT_EQ(Prefs::getInt("k"), 0);
  EXPECT_EQ(Prefs::getString("k"), "3");
  reopen();
  EXPECT_EQ(Prefs::type("k"), Prefs::Type::String);
  EXPECT_EQ(Prefs::getInt("k"), 0);
}

TEST_F(PrefsStore, ValuesAndKeysComeBackExactlyAfterReopening) {
  // Without the length the string would end at the NUL and hold just "a".
  const std::string nul("a\0b", 3);
  // Longer than SQLite's largest page of 65536 bytes, so the value has to be spread over several
  // pages.
  const std::string big(100000, 'x');
  struct IntCase { std::string key; int value; };
  // Keys are plain data: the empty one, one with SQL in it, one with UTF-8 and one with a NUL must
  // all come back unchanged.
  const IntCase ints[] = {{"key", 1}, {"zero", 0}, {"neg", -1}, {"max", std::numeric_limits<int>::max()},
                          {"min", std::numeric_limits<int>::min()}, {"", 7}, {"Hats0", 1},
                          {"'; DROP TABLE prefs; --", 2}, {"k\xc3\xa9y \xf0\x9f\x90\x8b", 3}, {nul, 4}};
  struct FloatCase { std::string key; float value; };
  const FloatCase floats[] = {{"half", 0.5f}, {"negzero", -0.0f}, {"inf", std::numeric_limits<float>::infinity()},
                              {"nan", std::numeric_limits<float>::quiet_NaN()},
                              {"tiny", std::numeric_limits<float>::denorm_min()},
                              {"max", std::numeric_limits<float>::max()}, {"third", 1.0f / 3.0f}};
  struct StringCase { std::string key; std::string value; };
  const StringCase strings[] = {{"empty", ""}, {"Language", "Arabic"}, {"nul", nul}, {"big", big},
                                {"unicode", "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"}, {"quote", "it's \"x\""}};
  for (auto& c : ints) Prefs::setInt(c.key, c.value);
  // The prefixes keep the groups apart. "max" is both an int and a float case, and as a key holds
  // one type, the second write would replace the first.
  for (auto& c : floats) Prefs::setFloat("f/" + c.key, c.value);
  for (auto& c : strings) Prefs::setString("s/" + c.key, c.value);
  reopen();
  // The default 99 is none of the stored values, so a lost key cannot pass; with a default of 0,
  // "zero" would.
  for (auto& c : ints) EXPECT_EQ(Prefs::getInt(c.key, 99), c.value) << c.key;
  for (auto& c : floats)
    EXPECT_TRUE(sameBits(Prefs::getFloat("f/" + c.key, 99.0f), c.value))
        << c.key << " read " << Prefs::getFloat("f/" + c.key, 99.0f);
  for (auto& c : strings) EXPECT_EQ(Prefs::getString("s/" + c.key, "?"), c.value) << c.key;
}

TEST_F(PrefsStore, RewritingTheSameValueOfAnotherSignOrTypeIsKept) {
  // Values that compare equal but are not the same must still reach the file.
  Prefs::setFloat("v", 0.0f);
  // 0.0f == -0.0f and 1 == 1.0f hold, so a store that skipped writes by such a comparison would
  // lose the second of each pair.
  Prefs::setFloat("v", -0.0f);
  Prefs::setInt("n", 1);
  Prefs::setFloat("n", 1.0f);
  reopen();
  // The default 1.0f has no sign bit, so a missing key fails here too.
  EXPECT_TRUE(std::signbit(Prefs::getFloat("v", 1.0f)));
  EXPECT_EQ(Prefs::type("n"), Prefs::Type::Float);
}

TEST_F(PrefsStore, DeletionsReachTheFile) {
  Prefs::setInt("a", 1);
  Prefs::setInt("b", 2);
  Prefs::setString("c", "x");
  Prefs::deleteKey("a");
  Prefs::deleteKey("never-there");
  reopen();
  EXPECT_EQ(Prefs::keys(), (std::vector<std::string>{"b", "c"}));
  Prefs::deleteAll();
  EXPECT_TRUE(Prefs::keys().empty());
  // Follows deleteAll without a reopening, so the file must take both in order and end up with
  // this one key.
  Prefs::setInt("after", 5);
  reopen();
  EXPECT_EQ(Prefs::keys(), std::vector<std::string>{"after"});
}

TEST_F(PrefsStore, OpensInAFreshNestedDirectoryAndSaysWhereTheFileIs) {
  Prefs::close();
  // Neither "a" nor "b" exists yet, so open has to make both levels.
  auto nested = dir.path() / "a" / "b";
  ASSERT_TRUE(Prefs::open(nested));
  EXPECT_TRUE(Prefs::persistent());
  EXPECT_EQ(Prefs::problem(), "");
  EXPECT_EQ(Prefs::file(), nested / Prefs::kFileName);
  EXPECT_TRUE(std::filesystem::exists(nested / Prefs::kFileName));
  EXPECT_TRUE(Log::since(mark).empty()) << Log::since(mark).front();
}

TEST_F(PrefsStore, TheInMemoryStoreKeepsNothingAndReportsNoProblem) {
  // Takes the place of the store that SetUp opened, without a close() first.
  Prefs::openInMemory();
  EXPECT_FALSE(Prefs::persistent());
  EXPECT_EQ(Prefs::problem(), "");
  EXPECT_FALSE(Prefs::file());
  Prefs::setInt("coins", 10);
  EXPECT_EQ(Prefs::getInt("coins"), 10);
  Prefs::openInMemory();
  EXPECT_FALSE(Prefs::hasKey("coins"));
  reopen();
  EXPECT_FALSE(Prefs::hasKey("coins"));
}

TEST_F(PrefsStore, AClosedStoreStillAnswers) {
  Prefs::setInt("a", 1);
  Prefs::close();
  // The file holds 1, but a closed store starts empty and gives the default. The 2 written next
  // lives in memory until reopen() brings back the 1.
  EXPECT_EQ(Prefs::getInt("a"), 0);
  Prefs::setInt("a", 2);
  EXPECT_EQ(Prefs::getInt("a"), 2);
  reopen();
  EXPECT_EQ(Prefs::getInt("a"), 1) << "writes while closed must not reach the file";
}
