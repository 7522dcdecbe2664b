/*
 * Decides when the daily and the timed prize may be claimed and pays them out. The object holds
 * just the configuration and a clock; the record of past claims is read from the preferences at
 * every query, so it outlasts the object. Both claims run in the same order: check, write the new
 * record, then credit the coins. A claim therefore counts as used even when there is no balance to
 * credit.
 */
#include "engine/services/daily_rewards.hpp"

#include <charconv>
#include <ctime>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace orca {
namespace {
std::unique_ptr<DailyRewards>& current() {
  static std::unique_ptr<DailyRewards> r;
  return r;
}
}  // namespace

// Shifts Unix time by the zone's offset so that multiples of 86400 fall on local midnight: at
// UTC+2, 22:00 UTC becomes 24:00, the start of the next day.
int64_t DailyRewards::localClock() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return static_cast<int64_t>(now) + tm.tm_gmtoff;
}

DailyRewards::DailyRewards(DailyRewardsConfig config, Clock clock)
    : config_(std::move(config)), clock_(clock ? std::move(clock) : Clock(localClock)) {
  // The calendar must not be empty: dayIndex and claimDaily take remainders by its size.
  if (config_.calendar.empty()) config_.calendar = DailyRewardsConfig{}.calendar;
}

DailyRewards& DailyRewards::global() {
  auto& r = current();
  if (!r) r = std::make_unique<DailyRewards>();
  return *r;
}

void DailyRewards::setGlobal(std::unique_ptr<DailyRewards> rewards) { current() = std::move(rewards); }

// C++ division rounds toward zero; this rounds down. With b = 86400, a = -1 gives 0 - 1 = -1, so
// times before 1970 still land on the right day.
int64_t DailyRewards::floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool DailyRewards::claimedBefore() const { return Prefs::type(kLastDayKey) == Prefs::Type::Int; }

int DailyRewards::dayIndex() const {
  const int n = static_cast<int>(config_.calendar.size());
  if (!claimedBefore()) return 0;
  const int next = Prefs::getInt(kNextDayKey);
  // Brings any stored number into the calendar, which may have become shorter since it was saved:
  // with n = 7, 9 becomes 2 and -1 becomes 6.
  const int stored = ((next % n) + n) % n;
  // With the last claim on day 100, day 101 carries on, while day 102 has skipped one and starts
  // again at index 0.
  if (config_.missedDayRestarts && today() > static_cast<int64_t>(Prefs::getInt(kLastDayKey)) + 1) return 0;
  return stored;
}

// A last claim dated after today means the device clock was ahead then: the prize is not held
// back until that day comes round.
bool DailyRewards::canClaimDaily() const {
  if (!claimedBefore()) return true;
  const int64_t last = Prefs::getInt(kLastDayKey);
  return today() > last || last > today();
}

DailyClaim DailyRewards::claimDaily() {
  if (!canClaimDaily()) return {};
  // Must be read before the two keys are written, as dayIndex depends on both.
  const int day = dayIndex();
  const int amount = config_.calendar[static_cast<size_t>(day)];
  Prefs::setInt(kNextDayKey, (day + 1) % static_cast<int>(config_.calendar.size()));
  Prefs::setInt(kLastDayKey, static_cast<int>(today()));
  const bool credited = credit(amount);
  log("Daily prize claimed: day " + std::to_string(day + 1) + ", " + std::to_string(amount) +
      (credited ? " coins" : " coins not credited (no coin balance yet)"));
  return {true, day, amount, credited};
}

int64_t DailyRewards::secondsUntilDaily() const {
  if (canClaimDaily()) return 0;
  // The start of the day after the last claim, less the present time: after a claim on day 100 the
  // wait ends at 101 * 86400 = 8726400.
  return (static_cast<int64_t>(Prefs::getInt(kLastDayKey)) + 1) * 86400 - clock_();
}

int64_t DailyRewards::lastTimed() const {
  if (!Prefs::hasKey(kTimedKey)) return -1;
  const std::string s = Prefs::getString(kTimedKey);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string has to be a number: "12x" parses as 12 but leaves a rest, and is refused.
  if (ec != std::errc() || end != s.data() + s.size()) {
    log(std::string("Daily rewards: saved key ") + kTimedKey + " holds '" + s + "', not a time; taken as never claimed");
    return -1;
  }
  return v;
}

bool DailyRewards::canClaimTimed() const { return secondsUntilTimed() == 0; }

int64_t DailyRewards::secondsUntilTimed() const {
  const int64_t last = lastTimed();
  if (last < 0 || last > clock_()) return 0;  // never, or on a clock that was ahead
  const int64_t due = last + static_cast<int64_t>(config_.timedMinutes) * 60;
  return std::max<int64_t>(0, due - clock_());
}

DailyClaim DailyRewards::claimTimed() {
  if (!canClaimTimed()) return {};
  Prefs::setString(kTimedKey, std::to_string(clock_()));
  const bool credited = credit(config_.timedPrize);
  log("Timed prize claimed: " + std::to_string(config_.timedPrize) +
      (credited ? " coins" : " coins not credited (no coin balance yet)"));
  return {true, 0, config_.timedPrize, credited};
}

bool DailyRewards::credit(int amount) const {
  if (!Prefs::hasKey(config_.coinsKey)) return false;
  Prefs::setInt(config_.coinsKey, Prefs::getInt(config_.coinsKey) + amount);
  return true;
}

}  // namespace orca
