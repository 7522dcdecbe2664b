// Opens the preference store and reads the settings as the app starts; closes the store when
// the engine ends.
#pragma once
#include <string>

#include "engine/core/system.hpp"

namespace orca {

struct PrefsPaths {
  std::string dataDir;     // empty: the default; ":memory:": a store that is not saved
  std::string contentDir;  // holds the shipped settings.toml
  std::string configDir;   // holds the user's settings.toml; empty: the default
};

class PrefsSystem : public System {
 public:
  explicit PrefsSystem(const PrefsPaths& paths);
  ~PrefsSystem() override;
};

}  // namespace orca
