// A libFuzzer target over the settings reader: any user settings file (and any shipped one)
// gives settings and a list of errors, never a crash; every read afterwards gives a value.
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/settings.hpp"

namespace {

constexpr const char* kShipped = R"([web]
store_page = "https://example.org/store"
[ads]
game_id = "1234"
test_mode = true
volume = 0.5
[smtp]
host = "smtp.example.org"
port = 587
password_file = ""
)";

void readAll(const orca::Settings& s) {
  for (const char* k : {"web.store_page", "ads.game_id", "ads.test_mode", "ads.volume", "smtp.port", "smtp.host", "x.y"}) {
    (void)s.getString(k), (void)s.getInt(k), (void)s.getFloat(k), (void)s.getBool(k), (void)s.origin(k);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  orca::Settings user;
  user.loadText(kShipped, "shipped.toml", text);
  readAll(user);
  orca::Settings shipped;
  shipped.loadText(text, "shipped.toml");
  readAll(shipped);
  orca::Log::clear();
  return 0;
}
