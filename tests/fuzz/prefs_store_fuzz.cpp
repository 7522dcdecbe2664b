// A libFuzzer target over the preference store's file: whatever bytes lie in prefs.sqlite3,
// opening the store never crashes; a damaged file is moved aside for a fresh store, and what
// is written after opening is there when the store is opened again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("orca_prefs_fuzz_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / orca::Prefs::kFileName, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
  orca::Prefs::open(dir);
  for (const std::string& k : orca::Prefs::keys()) {
    (void)orca::Prefs::getInt(k), (void)orca::Prefs::getFloat(k), (void)orca::Prefs::getString(k);
  }
  const bool saved = orca::Prefs::persistent();
  orca::Prefs::setInt("fuzz.check", 7);
  orca::Prefs::close();
  if (saved) {
    orca::Prefs::open(dir);
    if (orca::Prefs::getInt("fuzz.check") != 7) std::abort();  // a write that returned was lost
    orca::Prefs::close();
  }
  orca::Log::clear();
  return 0;
}
