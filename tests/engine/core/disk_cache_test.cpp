/*
 * Exercises a disk cache that stores byte blocks under a name and a number, together with the
 * Writer and Reader used to pack values into such bytes. The cache folder is static state shared
 * by the whole process, so the fixture points it at a folder of its own and unsets it again
 * afterwards. Tests write through the cache, then alter files or folder times behind its back and
 * check what a read or a new setDirectory leaves in place.
 */
#include "engine/core/disk_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;
using namespace orca;

namespace {

struct DiskCacheTest : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("orca_cache_test_" + std::to_string(::getpid()));
  const std::vector<uint8_t> bytes{1, 2, 3, 4, 5, 6, 7, 8, 9};
  DiskCacheTest() { DiskCache::setDirectory(dir); }
  ~DiskCacheTest() override {
    // The cache lets go of the folder before it is deleted, so nothing that runs later writes into
    // it.
    DiskCache::setDirectory({});
    fs::remove_all(dir);
  }
  // Returns the first regular file found, which identifies an entry only while a single one is
  // stored; with none it returns an empty path.
  fs::path onlyFile() const {
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file()) return e.path();
    return {};
  }
};

}  // namespace

TEST_F(DiskCacheTest, WhatIsWrittenReadsBackUnderItsKeyOnly) {
  ASSERT_TRUE(DiskCache::write("thing", 42, bytes));
  EXPECT_EQ(DiskCache::read("thing", 42), bytes);
  EXPECT_FALSE(DiskCache::read("thing", 43));
  EXPECT_FALSE(DiskCache::read("other", 42));
}

TEST_F(DiskCacheTest, DamagedFilesReadAsMissingAndAreRemoved) {
  struct Case {
    const char* what;
    void (*damage)(const fs::path&);
  } cases[] = {
      {"a flipped byte", [](const fs::path& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // Overwriting in place keeps the file's size, so only a check of its content can notice
         // the damage.
         f.seekp(-2, std::ios::end);
         f.put('\x7f');
       }},
      {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); }},
      {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "xx"; }},
      {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
      {"another file's header", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "not a cache file"; }},
  };
  for (auto& c : cases) {
    // Every round starts with a fresh write, because the read in the round before removed the
    // damaged file.
    ASSERT_TRUE(DiskCache::write("thing", 7, bytes));
    fs::path file = onlyFile();
    c.damage(file);
    EXPECT_FALSE(DiskCache::read("thing", 7)) << c.what;
    EXPECT_FALSE(fs::exists(file)) << c.what;
  }
}

TEST_F(DiskCacheTest, WithoutAFolderOrWithAnUnwritableOneNothingIsKept) {
  DiskCache::setDirectory({});
  EXPECT_FALSE(DiskCache::write("thing", 1, bytes));
  EXPECT_FALSE(DiskCache::read("thing", 1));
  fs::create_directories(dir);
  // No folder can be created beneath a regular file, so writing fails even for a user with full
  // rights.
  std::ofstream(dir / "file") << "x";
  DiskCache::setDirectory(dir / "file");  // a file where the folder should be
  EXPECT_FALSE(DiskCache::write("thing", 1, bytes));
  EXPECT_FALSE(DiskCache::read("thing", 1));
}

TEST_F(DiskCacheTest, OtherBuildsFoldersGoWhenOldOrBeyondTheThreeLastUsed) {
  ASSERT_TRUE(DiskCache::write("thing", 1, bytes));
  // An entry lies two levels below its build's folder, which is the layout the made-up folders
  // below copy.
  const fs::path ours = onlyFile().parent_path().parent_path();
  const auto now = fs::file_time_type::clock::now();
  struct Other {
    const char* name;
    int hoursAgo;
    bool kept;
  } others[] = {
      {"a", 1, true}, {"b", 2, true}, {"c", 3, true}, {"d", 4, false},  // beyond the three last used
      {"e", 24 * 31, false},                                             // a month unused
  };
  for (auto& o : others) {
    fs::create_directories(dir / o.name / "thing");
    // The time is set last, since creating the subfolder would itself renew the parent's time.
    fs::last_write_time(dir / o.name, now - std::chrono::hours(o.hoursAgo));
  }
  fs::last_write_time(ours, now - std::chrono::hours(24 * 40));  // ours is kept however old
  // Setting the directory again is what triggers the clearing of old folders.
  DiskCache::setDirectory(dir);
  EXPECT_TRUE(fs::exists(ours));
  EXPECT_EQ(DiskCache::read("thing", 1), bytes);
  for (auto& o : others) EXPECT_EQ(fs::exists(dir / o.name), o.kept) << o.name;
}

TEST(DiskCacheReader, RefusesCountsPastTheEnd) {
  DiskCache::Writer w;
  w.value(uint32_t{5});
  w.array(std::span<const uint16_t>(std::vector<uint16_t>{1, 2, 3}));
  DiskCache::Reader r{w.out};
  EXPECT_EQ(r.value<uint32_t>(), 5u);
  // The argument is the largest count the caller accepts, not the count expected; the real count
  // is read from the data.
  EXPECT_EQ(r.array<uint16_t>(10), (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_TRUE(r.done());
  // Two bytes are one uint16_t, so the stored count of three now reaches past the end.
  std::vector<uint8_t> lying(w.out.begin(), w.out.end() - 2);  // says three, holds two
  DiskCache::Reader cut{lying};
  cut.value<uint32_t>();
  EXPECT_TRUE(cut.array<uint16_t>(10).empty());
  // A refused array comes back empty, and ok turning false is what tells it from one stored empty.
  EXPECT_FALSE(cut.ok);
  DiskCache::Reader capped{w.out};
  capped.value<uint32_t>();
  EXPECT_TRUE(capped.array<uint16_t>(2).empty());  // more than the caller allows
  EXPECT_FALSE(capped.ok);
}
