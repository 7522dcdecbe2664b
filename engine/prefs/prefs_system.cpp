#include "engine/prefs/prefs_system.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/prefs/paths.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/prefs/settings.hpp"

namespace orca {
namespace {

constexpr const char* kInMemory = ":memory:";

void openStore(const std::string& dataDir) {
  if (dataDir == kInMemory) {
    Prefs::openInMemory();
    return;
  }
  std::filesystem::path dir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
  if (dir.empty()) {
    Prefs::openInMemory();
    std::fprintf(stderr, "orca: progress will not be saved: no home directory and no --data-dir\n");
    return;
  }
  // A store that cannot be saved is said at once, as well as in the log.
  if (!Prefs::open(dir) && !Prefs::problem().empty()) std::fprintf(stderr, "orca: %s\n", Prefs::problem().c_str());
}

}  // namespace

PrefsSystem::PrefsSystem(const PrefsPaths& paths) {
  openStore(paths.dataDir);
  std::filesystem::path config = paths.configDir.empty() ? defaultConfigDir() : std::filesystem::path(paths.configDir);
  auto& settings = Settings::global();
  settings.load(std::filesystem::path(paths.contentDir) / "settings.toml",
                config.empty() ? std::filesystem::path() : config / "settings.toml");
  // Window mode echoes the log, which holds them already; headless runs print them here.
  if (!Log::echoing())
    for (auto& e : settings.errors()) std::fprintf(stderr, "orca: settings: %s\n", e.text().c_str());
}

PrefsSystem::~PrefsSystem() { Prefs::close(); }

}  // namespace orca
