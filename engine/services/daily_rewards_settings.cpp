/*
 * Builds the rewards configuration from the settings. It starts from the built-in values and
 * replaces them one by one, so a missing or unusable setting affects its own field and no other.
 */
#include <charconv>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/settings.hpp"
#include "engine/services/daily_rewards.hpp"

namespace orca {
namespace {

// "10, 20, 30": whole positive amounts separated by commas.
bool parseCalendar(const std::string& text, std::vector<int>& out) {
  // Collected apart from `out`, so a failure halfway leaves the caller's calendar untouched.
  std::vector<int> days;
  size_t i = 0;
  // The `<=` gives a trailing comma one more, empty field, which is then refused: "10," fails
  // instead of passing as a single day.
  while (i <= text.size()) {
    size_t comma = text.find(',', i);
    if (comma == std::string::npos) comma = text.size();
    size_t a = text.find_first_not_of(' ', i), b = text.find_last_not_of(' ', comma == 0 ? 0 : comma - 1);
    if (a == std::string::npos || a >= comma || b < a) return false;
    int v = 0;
    // The number must fill the trimmed field, so "10 20" between two commas is refused, as is an
    // amount too large for int.
    auto [end, ec] = std::from_chars(text.data() + a, text.data() + b + 1, v);
    if (ec != std::errc() || end != text.data() + b + 1 || v < 0) return false;
    days.push_back(v);
    i = comma + 1;
  }
  if (days.empty()) return false;
  out = std::move(days);
  return true;
}

// On entry `out` holds the default, which stays when the key is absent or out of range. The range
// is checked on the 64-bit value, before the cast could cut it down.
void readCount(const Settings& s, const char* key, int& out, int min) {
  if (!s.has(key)) return;
  const int64_t v = s.getInt(key, out);
  if (v < min || v > 1000000) {
    log("Setting " + std::string(key) + " (" + s.origin(key) + "): out of range; " + std::to_string(out) + " used");
    return;
  }
  out = static_cast<int>(v);
}

}  // namespace

DailyRewardsConfig DailyRewardsConfig::from(const Settings& s) {
  DailyRewardsConfig c;
  if (s.has("daily_rewards.calendar") && !parseCalendar(s.getString("daily_rewards.calendar"), c.calendar))
    log("Setting daily_rewards.calendar (" + s.origin("daily_rewards.calendar") +
        "): expected amounts separated by commas, like \"10, 20, 30\"; the built-in calendar used");
  if (s.has("daily_rewards.missed_day_restarts"))
    c.missedDayRestarts = s.getBool("daily_rewards.missed_day_restarts", c.missedDayRestarts);
  readCount(s, "daily_rewards.timed_prize", c.timedPrize, 0);
  readCount(s, "daily_rewards.timed_minutes", c.timedMinutes, 1);
  return c;
}

}  // namespace orca
