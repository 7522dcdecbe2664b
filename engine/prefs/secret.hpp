// A secret text, such as a password: never printed or logged, wiped from memory when it goes.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orca {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string_view value);
  Secret(Secret&& other) noexcept = default;
  Secret& operator=(Secret&& other) noexcept;
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  ~Secret();

  bool empty() const { return !value_ || value_->empty(); }
  // The value itself, for the one call that needs it (handing it to the mail client).
  const char* reveal() const { return value_ ? value_->c_str() : ""; }

 private:
  void wipe();
  std::unique_ptr<std::string> value_;
};

// Reads a secret from the environment variable `envVar`, which is then removed from the
// environment so that no program started later inherits it; else from `file` (when not empty
// and present), which must be a regular file owned by this user and readable by no one else.
// A trailing line break is dropped. Returns nothing when neither holds one; on a problem also
// sets `error`, naming the variable or file and never the value.
std::optional<Secret> readSecret(const char* envVar, const std::filesystem::path& file, std::string& error);

}  // namespace orca
