// Settings: the shipped values (content/settings.toml) with the user's file over them
// ($XDG_CONFIG_HOME/orca/settings.toml). Read by dotted key ("web.store_page").
//
// The shipped file decides which keys exist and their types: the user file may only override
// them with a value of the same type. Every problem names the file, line and key, goes to the
// log and to `errors()`, and leaves the good values in place. Settings are never written.
// Secrets are not settings: the SMTP password comes from the environment or a private file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/secret.hpp"

namespace orca {

// One problem found in a settings file.
struct SettingsError {
  std::string file;
  int line = 0;  // from 1; 0 when the problem has no line (a file that cannot be read)
  int column = 0;
  std::string key;  // dotted; empty when the problem is not at a key
  std::string message;
  std::string text() const;  // "file:line:column: key: message"
};

class Settings {
 public:
  // The environment variable that holds the SMTP password.
  static constexpr const char* kSmtpPasswordEnv = "ORCA_SMTP_PASSWORD";
  // The setting naming the password file, relative to the user file's folder.
  static constexpr const char* kSmtpPasswordFileKey = "smtp.password_file";
  // The password file used when that setting is empty.
  static constexpr const char* kDefaultSmtpPasswordFile = "smtp-password";

  Settings();
  ~Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

  // The settings the app loaded at start.
  static Settings& global();

  // Reads the shipped file, then the user file over it (a missing user file is fine), then
  // the SMTP password. Returns true when nothing was wrong.
  bool load(const std::filesystem::path& shipped, const std::filesystem::path& user);
  // The same from texts, with the names to give them in errors (tests and tools). The
  // password is looked for beside `userName` when it is a path.
  bool loadText(std::string_view shipped, std::string_view shippedName, std::string_view user = "",
                std::string_view userName = "user settings");
  const std::vector<SettingsError>& errors() const;

  bool has(std::string_view key) const;
  // Typed reads. An absent key or one of another type gives `def` and logs one line (once per
  // key) naming the key and where its value came from. An integer reads as a float too.
  std::string getString(std::string_view key, std::string_view def = "") const;
  int64_t getInt(std::string_view key, int64_t def = 0) const;
  double getFloat(std::string_view key, double def = 0.0) const;
  bool getBool(std::string_view key, bool def = false) const;
  // Where the value of `key` came from, "file:line" (empty when absent).
  std::string origin(std::string_view key) const;

  // The SMTP password, or null when none was given.
  const Secret* smtpPassword() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orca
