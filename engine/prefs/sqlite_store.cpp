// SQLite backend of the preference store. One table, one row per key: the key, its type
// (0 int, 1 float, 2 string) and the value. Every write is its own transaction in WAL mode with
// synchronous NORMAL: it is in the file when the call returns, and survives the process dying.
// Locking mode is exclusive, so no other process can change the file under our in-memory copy.
#include "engine/prefs/sqlite_store.hpp"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.hpp"

namespace orca::prefs_detail {
namespace {

using Status = SqliteStore::Status;

// Stored type numbers: the index of each type in Value.
constexpr int kInt = 0, kFloat = 1, kString = 2;
static_assert(std::variant_size_v<Value> == 3 && std::is_same_v<std::variant_alternative_t<kFloat, Value>, float>);
constexpr int kBusyTimeoutMs = 250;  // lets a copy of the game that is just quitting let go

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* kSelect = "SELECT key, type, value FROM prefs";
constexpr const char* kPut =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

Status classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Status::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Status::Broken;
    case SQLITE_READONLY: return Status::ReadOnly;
    default: return Status::Failed;
  }
}

// Runs SQL that returns at most one row of interest; its first column goes to `first`.
int exec(sqlite3* db, const char* sql, std::string* first = nullptr) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
      if (first && first->empty() && sqlite3_column_text(s, 0))
        *first = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A row as the store keeps it, or nothing when the row holds something else.
std::optional<Value> decode(sqlite3_stmt* s) {
  int type = sqlite3_column_int(s, 1);
  int stored = sqlite3_column_type(s, 2);
  if (type == kInt && stored == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(s, 2);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return {};
    return Value(static_cast<int>(v));
  }
  // SQLite keeps no NaN: a float written as NaN is stored as NULL.
  if (type == kFloat && stored == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
  if (type == kFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER))
    return Value(static_cast<float>(sqlite3_column_double(s, 2)));
  if (type == kString && stored == SQLITE_TEXT) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
    return Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 2))));
  }
  return {};
}

// Hands every row to `sink`. On failure returns the SQLite code with `error` set.
int loadRows(sqlite3* db, const std::filesystem::path& file, const RowSink& sink, std::string& error) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelect, -1, &s, nullptr);
  if (rc != SQLITE_OK) {
    error = "it holds no preference table of the expected shape (" + std::string(sqlite3_errmsg(db)) +
            ")";
    sqlite3_finalize(s);
    return SQLITE_NOTADB;
  }
  int ignored = 0;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    auto key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    auto value = decode(s);
    if (!key || !value) ++ignored;
    else sink(std::string(key, static_cast<size_t>(sqlite3_column_bytes(s, 0))), std::move(*value));
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  if (ignored)
    log("prefs: ignored " + std::to_string(ignored) + " entries of " + file.string() +
        " that hold no int, float or string");
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks the file and reads it before changing anything in it, then takes it for writing.
// Returns the status; sets `error` when not Ok.
Status prepareFile(sqlite3* db, const std::filesystem::path& file, const RowSink& sink, std::string& error) {
  auto fail = [&](int rc) {
    error = sqlite3_errmsg(db);
    return classify(rc);
  };
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the file is not writable";
    return Status::ReadOnly;
  }
  std::string check, tables;
  int rc = exec(db, "PRAGMA locking_mode = EXCLUSIVE");
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA quick_check", &check);
  if (rc == SQLITE_OK) rc = exec(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", &tables);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    error = "the file is damaged (" + check + ")";
    return Status::Broken;
  }
  // A table that cannot be read through is as good as a damaged file.
  if (tables != "0" && (rc = loadRows(db, file, sink, error)) != SQLITE_OK)
    return classify(rc) == Status::Busy ? Status::Busy : Status::Broken;
  rc = exec(db, "PRAGMA journal_mode = WAL");
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous = NORMAL");
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA journal_size_limit = 1048576");
  if (rc == SQLITE_OK) rc = exec(db, kSchema);
  // Holds the file for writing from now on, so no other copy of the game can open it.
  if (rc == SQLITE_OK) rc = exec(db, "BEGIN EXCLUSIVE");
  if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
  return rc == SQLITE_OK ? Status::Ok : fail(rc);
}

std::string uriFor(const std::filesystem::path& file) {
  std::string out = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      out += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?immutable=1";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& file, const RowSink& sink,
                                               Status& status, std::string& error) {
  sqlite3* db = nullptr;
  std::error_code ec;
  bool existed = std::filesystem::exists(file, ec);
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    status = existed ? Status::Broken : Status::Failed;
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::unique_ptr<SqliteStore> store(new SqliteStore(db));
  status = prepareFile(db, file, sink, error);
  if (status == Status::Ok && !store->prepare(error)) status = Status::Failed;
  if (status != Status::Ok) return nullptr;
  return store;
}

bool SqliteStore::readAll(const std::filesystem::path& file, const RowSink& sink, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uriFor(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) rc = loadRows(db, file, sink, error);
  else error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  return rc == SQLITE_OK;
}

SqliteStore::~SqliteStore() {
  sqlite3_finalize(put_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  if (sqlite3_get_autocommit(db_) == 0) exec(db_, "ROLLBACK");
  sqlite3_close_v2(db_);
}

bool SqliteStore::prepare(std::string& error) {
  auto make = [&](const char* sql, sqlite3_stmt** s) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr) == SQLITE_OK;
  };
  if (make(kPut, &put_) && make("DELETE FROM prefs WHERE key = ?1", &erase_) &&
      make("DELETE FROM prefs", &eraseAll_))
    return true;
  error = sqlite3_errmsg(db_);
  return false;
}

bool SqliteStore::run(sqlite3_stmt* s, std::string& error) {
  int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

bool SqliteStore::put(std::string_view key, const Value& value, std::string& error) {
  sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(put_, 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(put_, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    if (std::isnan(*f)) sqlite3_bind_null(put_, 3);
    else sqlite3_bind_double(put_, 3, *f);
  } else {
    auto& s = std::get<std::string>(value);
    sqlite3_bind_text(put_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return run(put_, error);
}

bool SqliteStore::erase(std::string_view key, std::string& error) {
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return run(erase_, error);
}

bool SqliteStore::eraseAll(std::string& error) { return run(eraseAll_, error); }

}  // namespace orca::prefs_detail
