// Helpers for the preference tests: a scratch directory, file bytes, and running a check in a
// child process (the durability and permission cases).
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace orca::testing {

// A fresh directory under the test temp folder, removed (with everything in it) at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
void setMode(const std::filesystem::path& p, mode_t mode);

// Runs `check` in a forked child and returns what it returned ("" = passed), or what went
// wrong with the child. With `unprivileged`, a child of root first becomes the user nobody,
// so that file modes bind it as they bind a player.
std::string inChild(const std::function<std::string()>& check, bool unprivileged = false);

// The user id a check in an unprivileged child runs as.
uid_t unprivilegedUid();

}  // namespace orca::testing
