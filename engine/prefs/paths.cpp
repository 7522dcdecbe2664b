#include "engine/prefs/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace orca {
namespace {

namespace fs = std::filesystem;

fs::path home() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

// The XDG base directory named by `var` when it is set to an absolute path (a relative one is
// to be ignored), else `fallback` under the home directory; then our own folder in it.
fs::path baseDir(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && *v && fs::path(v).is_absolute()) return fs::path(v) / "orca";
  fs::path h = home();
  return h.empty() ? fs::path() : h / fallback / "orca";
}

}  // namespace

fs::path defaultDataDir() { return baseDir("XDG_DATA_HOME", ".local/share"); }
fs::path defaultConfigDir() { return baseDir("XDG_CONFIG_HOME", ".config"); }

}  // namespace orca
