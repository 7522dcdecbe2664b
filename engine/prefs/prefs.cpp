/*
 * Keeps typed key-value settings in memory and writes each change through to an SQLite store when
 * one is open. Reads are answered from the map alone, which opening fills from the file. When the
 * file cannot be opened for writing, the same map goes on working unsaved and the reason is kept
 * as the problem text. All of it shares one static state, which open and close reset; nothing here
 * locks it, so calls from several threads need outside ordering.
 */
#include "engine/prefs/prefs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/prefs/sqlite_store.hpp"

namespace orca {
namespace {

namespace fs = std::filesystem;
using prefs_detail::SqliteStore;
using prefs_detail::Value;

// type() casts a value's variant index straight to Prefs::Type, so reordering either one must fail
// to compile.
static_assert(static_cast<size_t>(Prefs::Type::Float) == 1 && static_cast<size_t>(Prefs::Type::String) == 2,
              "Prefs::Type numbers are the indices of the stored value types");

struct KeyHash {
  using is_transparent = void;
  // Together with is_transparent and equal_to<>, this lets a string_view be looked up without
  // building a std::string.
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Entry {
  Value value;
  bool saved = false;  // this exact value is in the file
};

// Whenever store is set, file is set too; file may also be set without a store, after a failed
// open.
struct State {
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
  std::unique_ptr<SqliteStore> store;
  std::optional<fs::path> file;
  std::string problem;
  bool failing = false;  // the last write did not reach the file
};

State& state() {
  static State s;
  return s;
}

// Same type and same bits (so that -0.0 replaces 0.0 and NaN equals NaN).
bool same(const Value& a, const Value& b) {
  // Must come first: std::get<float>(b) would throw on another type. It also makes int 1 and float
  // 1.0 different values.
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

// Notes how a write went: the first failure of a run of them is logged and becomes the problem.
void noteWrite(bool ok, std::string_view what, std::string_view key, const std::string& error) {
  auto& s = state();
  if (ok) {
    if (s.failing) s.problem.clear();
    s.failing = false;
    return;
  }
  // In a run of three failures only the first is logged. A success ends the run, so a later
  // failure is logged again.
  if (!s.failing) {
    std::string named = key.empty() ? std::string(what) : std::string(what) + " '" + std::string(key) + "'";
    s.problem = "progress is not being saved: cannot write " + named + " to " + s.file->string() + " (" + error + ")";
    log("prefs: " + s.problem);
  }
  s.failing = true;
}

// Changes memory first, so the new value can be read even if the write fails.
void put(std::string_view key, Value value) {
  auto& s = state();
  auto it = s.entries.find(key);
  // Skips the write only if this value is known to be in the file. After a failed write, setting
  // the same value again tries once more.
  if (it != s.entries.end() && it->second.saved && same(it->second.value, value)) return;
  if (it == s.entries.end()) it = s.entries.emplace(std::string(key), Entry{}).first;
  it->second.value = std::move(value);
  it->second.saved = false;
  if (!s.store) return;
  std::string error;
  it->second.saved = s.store->put(key, it->second.value, error);
  noteWrite(it->second.saved, "the key", key, error);
}

// Gives null both for a missing key and for one of another type, so getFloat on a stored int
// returns the default, not a converted number. The pointer leads into the map, so callers copy the
// value at once.
template <class T>
const T* find(std::string_view key) {
  auto& s = state();
  auto it = s.entries.find(key);
  return it == s.entries.end() ? nullptr : std::get_if<T>(&it->second.value);
}

// Rows read from the file are marked saved, so setting a key to its loaded value writes nothing.
prefs_detail::RowSink intoEntries() {
  return [](std::string key, Value value) { state().entries[std::move(key)] = Entry{std::move(value), true}; };
}

std::string stamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

// Moves the file (and its journal files) to a free time-stamped name beside it.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  std::error_code ec;
  fs::path aside = file.string() + ".broken-" + stamp();
  // A second file set aside within the same second gets "-1", the next "-2". The "-wal" name is
  // tested as well, so that a leftover journal is not paired with the moved file.
  for (int n = 1; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n)
    aside = file.string() + ".broken-" + stamp() + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  // SQLite finds journals by the database's name, so any left behind would sit beside the fresh
  // store.
  for (const char* journal : {"-wal", "-shm"})
    if (fs::exists(file.string() + journal, ec)) fs::rename(file.string() + journal, aside.string() + journal, ec);
  return aside;
}

// Whether a file can be created in `dir`; `error` says why not.
bool writable(const fs::path& dir, std::string& error) {
  fs::path probe = dir / (".prefs-probe-" + std::to_string(::getpid()));
  // O_EXCL makes the call fail rather than open an existing file, so the unlink below removes only
  // what was created here.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Returns false so that callers can return it directly. Entries are left alone: what was loaded
// stays readable.
bool runUnsaved(std::string problem) {
  auto& s = state();
  s.store.reset();
  s.problem = std::move(problem);
  log("prefs: " + s.problem);
  return false;
}

// Loads what can still be read from a file that cannot be written, then runs in memory.
bool runReadOnly(const fs::path& file, const std::string& why) {
  std::error_code ec;
  std::string error;
  // A read that fails partway leaves no entries, rather than a part of them.
  if (fs::exists(file, ec) && !SqliteStore::readAll(file, intoEntries(), error)) state().entries.clear();
  return runUnsaved("progress will not be saved this time: " + why);
}

bool openFile(const fs::path& file, bool retry) {
  auto& s = state();
  SqliteStore::Status status;
  std::string error;
  s.entries.clear();
  s.store = SqliteStore::open(file, intoEntries(), status, error);
  if (s.store) return true;
  // Drops rows the sink took in before the open failed.
  s.entries.clear();
  switch (status) {
    case SqliteStore::Status::ReadOnly:
      return runReadOnly(file, "the store " + file.string() + " is read-only (" + error + ")");
    case SqliteStore::Status::Busy:
      return runUnsaved("progress will not be saved this time: the store " + file.string() +
                        " is in use by another copy of the game");
    case SqliteStore::Status::Broken: {
      // Only the first attempt may move the file aside; a fresh store that is broken too ends in
      // the message below instead of looping.
      if (!retry) break;
      std::string moveError;
      auto aside = moveAside(file, moveError);
      if (!aside)
        return runUnsaved("the store " + file.string() + " cannot be read (" + error + ") nor moved aside (" +
                          moveError + "); progress will not be saved this time");
      Log::notice("prefs: the store " + file.string() + " could not be read (" + error + "); moved it to " +
                  aside->string() + " and started a fresh store");
      return openFile(file, false);
    }
    default: break;
  }
  return runUnsaved("progress will not be saved this time: cannot open the store " + file.string() + " (" +
                    error + ")");
}

}  // namespace

bool Prefs::open(const fs::path& dataDir) {
  close();
  auto& s = state();
  fs::path file = dataDir / kFileName;
  // Set before any write can happen, because noteWrite dereferences it when reporting a failure.
  s.file = file;
  // Two codes, so that the directory check cannot overwrite the reason why creating it failed.
  std::error_code made, seen;
  fs::create_directories(dataDir, made);
  if (!fs::is_directory(dataDir, seen))
    return runUnsaved("progress will not be saved this time: the data directory " + dataDir.string() +
                      " cannot be made (" + (made ? made.message() : "a file has that name") + ")");
  std::string error;
  if (!writable(dataDir, error))
    return runReadOnly(file, "the data directory " + dataDir.string() + " is not writable (" + error + ")");
  return openFile(file, true);
}

// With no store after close(), put and the delete calls stop once the map is changed.
void Prefs::openInMemory() { close(); }

void Prefs::close() {
  auto& s = state();
  s.store.reset();
  s.entries.clear();
  s.file.reset();
  s.problem.clear();
  s.failing = false;
}

// Turns false after a failed write and true again after the next one that succeeds.
bool Prefs::persistent() { return state().store && !state().failing; }
const std::string& Prefs::problem() { return state().problem; }
std::optional<fs::path> Prefs::file() { return state().store ? state().file : std::nullopt; }

int Prefs::getInt(std::string_view key, int def) {
  auto* v = find<int>(key);
  return v ? *v : def;
}
void Prefs::setInt(std::string_view key, int value) { put(key, value); }

float Prefs::getFloat(std::string_view key, float def) {
  auto* v = find<float>(key);
  return v ? *v : def;
}
void Prefs::setFloat(std::string_view key, float value) { put(key, value); }

std::string Prefs::getString(std::string_view key, std::string_view def) {
  auto* v = find<std::string>(key);
  return v ? *v : std::string(def);
}
void Prefs::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool Prefs::hasKey(std::string_view key) { return state().entries.find(key) != state().entries.end(); }

std::optional<Prefs::Type> Prefs::type(std::string_view key) {
  auto it = state().entries.find(key);
  if (it == state().entries.end()) return {};
  return static_cast<Type>(it->second.value.index());
}

std::vector<std::string> Prefs::keys() {
  std::vector<std::string> out;
  for (auto& [k, e] : state().entries) out.push_back(k);
  // The map has no fixed order; sorting makes the result the same for the same keys.
  std::sort(out.begin(), out.end());
  return out;
}

void Prefs::deleteKey(std::string_view key) {
  auto& s = state();
  auto it = s.entries.find(key);
  // An unknown key returns here without touching the store.
  if (it == s.entries.end()) return;
  s.entries.erase(it);
  if (!s.store) return;
  std::string error;
  bool ok = s.store->erase(key, error);
  noteWrite(ok, "the removal of", key, error);
}

void Prefs::deleteAll() {
  auto& s = state();
  s.entries.clear();
  if (!s.store) return;
  std::string error;
  bool ok = s.store->eraseAll(error);
  // The empty key makes noteWrite leave out the quoted key name.
  noteWrite(ok, "the removal of every key", "", error);
}

}  // namespace orca
