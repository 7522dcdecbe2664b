// The file behind the preference store (SQLite backend): one table in one file, WAL journal,
// synchronous NORMAL, held exclusively by this process while open.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace orca::prefs_detail {

using Value = std::variant<int, float, std::string>;
// Called once per row read from a file.
using RowSink = std::function<void(std::string key, Value value)>;

class SqliteStore {
 public:
  enum class Status {
    Ok,        // open for writing
    ReadOnly,  // the file can be read but not written
    Busy,      // another process holds it
    Broken,    // not a readable store: corrupt, not a database, unreadable, foreign tables
    Failed,    // anything else
  };

  // Opens or creates `file` and hands every row to `sink`. `status` says how it went;
  // anything but Ok returns null with `error` set.
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, const RowSink& sink,
                                           Status& status, std::string& error);
  // Reads every row of a file this process may not write. False with `error` when it cannot.
  static bool readAll(const std::filesystem::path& file, const RowSink& sink, std::string& error);

  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Each is one committed transaction; false with `error` when it did not reach the file.
  bool put(std::string_view key, const Value& value, std::string& error);
  bool erase(std::string_view key, std::string& error);
  bool eraseAll(std::string& error);

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}
  bool prepare(std::string& error);
  bool run(sqlite3_stmt* s, std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace orca::prefs_detail
