/*
 * Damages, locks or restricts the store file in a scratch directory, then opens Prefs on it and
 * checks what open returns, what the log and problem() say, and whether the file was moved to a
 * ".broken-" copy. Unreadable content leads to a fresh store that saves again, while a lock, a
 * directory that cannot be made or a read-only one leaves a store that answers from memory only.
 * Prefs and Log are shared by the whole process, so the fixture closes the store after each test
 * and counts log lines from a mark. Cases that need fewer rights or a size limit run in a forked
 * child.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"

using namespace orca;
using namespace orca::testing;
namespace fs = std::filesystem;

namespace {

struct PrefsFaults : ::testing::Test {
  ScratchDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // declaration.
  fs::path file = dir.path() / Prefs::kFileName;
  uint64_t mark = Log::mark();
  // Runs before the members are destroyed, so the store is closed by the time ScratchDir deletes
  // its directory.
  void TearDown() override { Prefs::close(); }

  // A store holding two keys, closed.
  void makeStore() {
    ASSERT_TRUE(Prefs::open(dir.path()));
    Prefs::setInt("openlevel", 4);
    Prefs::setString("Language", "English");
    Prefs::close();
  }
  // Leaves out the "-wal" and "-shm" files that SQLite keeps beside a database in WAL mode, so
  // that one moved store counts as one copy.
  std::vector<fs::path> brokenCopies() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().starts_with(std::string(Prefs::kFileName) + ".broken-") &&
          !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
        out.push_back(e.path());
    return out;
  }
};

// Works on the file through SQLite directly, behind the back of Prefs. Results are not checked, so
// a statement that fails shows only in the later expectations. sqlite3_open allows the file to be
// absent, which the case of the other program's table needs.
void sql(const fs::path& file, const char* statements) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, statements, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace

TEST_F(PrefsFaults, ABrokenFileIsMovedAsideAndAFreshStoreTakesOver) {
  struct Case {
    const char* name;
    std::function<void(PrefsFaults&)> damage;
  };
  // The header case passes the length 16 to keep the NUL that ends SQLite's magic text; with 4080
  // filler bytes the file is 4096 bytes long.
  const Case cases[] = {
      {"text", [](PrefsFaults& t) { writeBytes(t.file, "openlevel=4\nCoins=100\n"); }},
      {"header then garbage",
       [](PrefsFaults& t) { writeBytes(t.file, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')); }},
      {"damaged pages",
       [](PrefsFaults& t) {
         t.makeStore();
         std::string bytes = readBytes(t.file);
         // The loop below starts at byte 4096, so a shorter store would come out undamaged and the
         // case would test nothing. The bytes before that, SQLite's header among them, stay as
         // they were.
         ASSERT_GT(bytes.size(), 4096u);
         for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\xff';
         writeBytes(t.file, bytes);
       }},
      {"another program's table",
       [](PrefsFaults& t) { sql(t.file, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');"); }},
      {"a directory", [](PrefsFaults& t) { fs::create_directory(t.file); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies left by the case before would be counted too, and exactly one is expected.
    fs::remove_all(dir.path());
    fs::create_directory(dir.path());
    c.damage(*this);
    // Stays empty for the directory case, which has no bytes to compare later.
    std::string before = fs::is_regular_file(file) ? readBytes(file) : "";
    // Taken after the damage, because makeStore opens Prefs too; only lines of the open under test
    // may count.
    mark = Log::mark();

    ::testing::internal::CaptureStderr();  // headless: no log echo, the line is printed all the same
    EXPECT_TRUE(Prefs::open(dir.path()));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(file.string() + " could not be read"), std::string::npos) << printed;
    EXPECT_TRUE(Prefs::persistent());
    EXPECT_TRUE(Prefs::keys().empty());
    auto lines = Log::since(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string() + " could not be read"), std::string::npos) << lines[0];
    auto copies = brokenCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to " + copies[0].string()), std::string::npos) << lines[0];
    if (!before.empty()) {
      EXPECT_EQ(readBytes(copies[0]), before) << "the broken file is kept as it was";
    }

    // Proves that the new store is on disk and not just in memory: the value is read after a close
    // and a second open.
    Prefs::setInt("Coins", 7);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(dir.path()));
    EXPECT_EQ(Prefs::getInt("Coins"), 7);
    Prefs::close();
  }
}

// If the second copy took the name of the first, it would replace it and only one would be found.
TEST_F(PrefsFaults, EachBreakGetsItsOwnCopy) {
  for (int i = 0; i < 2; ++i) {
    writeBytes(file, "not a store " + std::to_string(i));
    Prefs::open(dir.path());
    Prefs::close();
  }
  EXPECT_EQ(brokenCopies().size(), 2u);
}

TEST_F(PrefsFaults, AnEmptyFileIsAFreshStoreNotABrokenOne) {
  writeBytes(file, "");
  EXPECT_TRUE(Prefs::open(dir.path()));
  EXPECT_TRUE(brokenCopies().empty());
  EXPECT_TRUE(Log::since(mark).empty());
}

TEST_F(PrefsFaults, EntriesThatHoldNoIntFloatOrStringReadAsAbsent) {
  makeStore();
  // The rows give key, type and value. Four do not fit: a text under type 0, the type 7,
  // 1099511627776 (2 to the power of 40, too big for a 32-bit int) and a blob under type 2. The
  // 'Coins' row is valid and must survive its bad neighbours.
  sql(file,
      "INSERT INTO prefs VALUES('text as int', 0, 'x'), ('unknown type', 7, 1), ('too big', 0, 1099511627776),"
      " ('blob', 2, x'00'), ('Coins', 0, 5)");
  ASSERT_TRUE(Prefs::open(dir.path()));
  // The expected order is by byte value, so capitals come before small letters.
  EXPECT_EQ(Prefs::keys(), (std::vector<std::string>{"Coins", "Language", "openlevel"}));
  auto lines = Log::since(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "prefs: ignored 4 entries of " + file.string() + " that hold no int, float or string");
  EXPECT_TRUE(brokenCopies().empty());
}

TEST_F(PrefsFaults, AStoreHeldByAnotherCopyIsLeftAloneAndTheGameRunsUnsaved) {
  makeStore();
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // A second connection in this process plays the other copy; its open transaction holds the lock
  // until the COMMIT below.
  sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);

  EXPECT_FALSE(Prefs::open(dir.path()));
  EXPECT_FALSE(Prefs::persistent());
  EXPECT_NE(Prefs::problem().find("in use by another copy of the game"), std::string::npos) << Prefs::problem();
  EXPECT_TRUE(brokenCopies().empty()) << "a busy store is not a broken one";
  Prefs::setInt("Coins", 5);
  EXPECT_EQ(Prefs::getInt("Coins"), 5);

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock gone the file answers again: openlevel is still 4, and Coins, set during the
  // unsaved session, never reached it.
  ASSERT_TRUE(Prefs::open(dir.path()));
  EXPECT_EQ(Prefs::getInt("openlevel"), 4);
  EXPECT_FALSE(Prefs::hasKey("Coins"));
}

TEST_F(PrefsFaults, ADataDirectoryThatCannotBeMadeRunsUnsaved) {
  // A plain file in the directory's place makes creation fail for root as well, so no child is
  // needed here.
  writeBytes(dir.path() / "data", "a file");
  EXPECT_FALSE(Prefs::open(dir.path() / "data"));
  EXPECT_NE(Prefs::problem().find("the data directory " + (dir.path() / "data").string() + " cannot be made"),
            std::string::npos)
      << Prefs::problem();
  EXPECT_EQ(Log::since(mark).size(), 1u);
  Prefs::setInt("key", 2);
  EXPECT_EQ(Prefs::getInt("key"), 2);
}

TEST_F(PrefsFaults, AReadOnlyDirectoryShowsTheSavedProgressButKeepsNothing) {
  makeStore();
  std::string before = readBytes(file);
  setMode(dir.path(), 0555);
  // Root is not bound by mode bits, hence the unprivileged child. It reports by a returned string,
  // since a failed EXPECT in a forked child would not reach the parent's results.
  std::string result = inChild(
      [&] {
        if (Prefs::open(dir.path())) return std::string("opened for writing");
        if (Prefs::problem().find("is not writable") == std::string::npos) return "problem: " + Prefs::problem();
        if (Log::since(mark).size() != 1) return std::string("expected one log line");
        if (Prefs::getInt("openlevel") != 4 || Prefs::getString("Language") != "English")
          return std::string("the saved values were not read");
        Prefs::setInt("openlevel", 5);
        if (Prefs::getInt("openlevel") != 5) return std::string("the game cannot write in memory");
        return std::string();
      },
      true);
  EXPECT_EQ(result, "");
  // The ScratchDir destructor resets only directories below its root, so without this a user other
  // than root could not delete the files in it.
  setMode(dir.path(), 0777);
  EXPECT_EQ(readBytes(file), before);
}

TEST_F(PrefsFaults, AnUnreadableFileIsMovedAside) {
  makeStore();
  setMode(file, 0000);
  // Renaming needs write permission on the directory, which is 0777, and not on the file, so a
  // user who cannot read the store can still move it.
  std::string result = inChild(
      [&] {
        if (!Prefs::open(dir.path())) return "not opened: " + Prefs::problem();
        if (!Log::contains("could not be read", mark)) return std::string("no log line");
        if (Prefs::hasKey("openlevel")) return std::string("not a fresh store");
        return std::string();
      },
      true);
  EXPECT_EQ(result, "");
  EXPECT_EQ(brokenCopies().size(), 1u);
}

TEST_F(PrefsFaults, AFailingWriteIsToldOnceAndTheValueStaysInMemory) {
  // A file size limit makes the file refuse to grow, as a full disk would.
  std::string result = inChild([&] {
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!Prefs::open(dir.path())) return "not opened: " + Prefs::problem();
    // Set after the open, so that creating the store is not what fails. The loop below writes 40
    // values of 8 KiB, 320 KiB in all, against a limit of 64 KiB. The limit ends with the child.
    rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    uint64_t before = Log::mark();
    std::string big(8 * 1024, 'x');
    for (int i = 0; i < 40; ++i) Prefs::setString("big" + std::to_string(i), big);
    if (Prefs::persistent()) return std::string("writes past the limit were taken as saved");
    if (Prefs::problem().find("cannot write the key 'big") == std::string::npos) return "problem: " + Prefs::problem();
    if (Log::since(before).size() != 1) return std::to_string(Log::since(before).size()) + " log lines, not one";
    // The last key is written long after the file stopped growing, so this shows that later writes
    // still reach memory.
    if (Prefs::getString("big39") != big) return std::string("the value is not kept in memory");
    return std::string();
  });
  EXPECT_EQ(result, "");
}
