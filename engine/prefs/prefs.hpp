// The preference store: ints, floats and strings by key, kept between runs.
//
// Game code calls the static functions directly (`Prefs::getInt("openlevel")`). Reads come from
// an in-memory copy; every write goes through to an SQLite file at once (WAL, synchronous
// NORMAL), so a write that has returned survives the process being killed. There is no save
// step. This process holds the file exclusively while it is open, so the copy in memory can
// never fall behind the file.
//
// A key holds one type at a time: writing it as another type replaces it, and reading it as a
// type it does not hold reads as absent (the default).
//
// The store never fails a call: a broken file is moved aside and replaced by a fresh one, and
// a store that cannot be written runs in memory only (`persistent()` false, `problem()` says
// why, for the player to be told once). Main thread only.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orca {

class Prefs {
 public:
  enum class Type { Int, Float, String };

  // The name of the store file inside the data directory.
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (creating if needed) the store file in `dataDir`, creating the directory too.
  // Returns whether the store is saved to disk; when it is not, `problem()` says why and the
  // store runs in memory, holding whatever could still be read from the file.
  static bool open(const std::filesystem::path& dataDir);
  // An empty store in memory only, for tests and tools. Not persistent, no problem.
  static void openInMemory();
  // Closes the file; the store is then empty and in memory until the next open.
  static void close();

  // Whether writes reach a file.
  static bool persistent();
  // Why the store is not being saved (empty when it is, or when in memory by choice).
  static const std::string& problem();
  // The store file, when one is in use.
  static std::optional<std::filesystem::path> file();

  static int getInt(std::string_view key, int def = 0);
  static void setInt(std::string_view key, int value);
  static float getFloat(std::string_view key, float def = 0.0f);
  static void setFloat(std::string_view key, float value);
  static std::string getString(std::string_view key, std::string_view def = "");
  static void setString(std::string_view key, std::string_view value);

  static bool hasKey(std::string_view key);
  static std::optional<Type> type(std::string_view key);
  static std::vector<std::string> keys();  // sorted
  static void deleteKey(std::string_view key);
  static void deleteAll();
};

}  // namespace orca
