// The daily-rewards package: a calendar of daily prizes, claimed one a day in turn, and a timed
// prize, claimed once every interval. Claims are remembered in the preference store under
// keys of its own ("DailyRewards.*"). A claim adds its amount to the coin balance only when the
// balance's key already exists; without it the prize is used up but not credited.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orca {

class Settings;

struct DailyRewardsConfig {
  std::vector<int> calendar{10, 20, 30, 40, 50, 75, 100};  // the prize of each day in turn
  bool missedDayRestarts = true;  // a day without a claim starts the calendar over
  int timedPrize = 25;
  int timedMinutes = 240;         // between two timed prizes
  std::string coinsKey = "Coins";

  // From the "daily_rewards" settings; absent keys keep the values above, bad ones are logged.
  static DailyRewardsConfig from(const Settings& settings);
};

struct DailyClaim {
  bool claimed = false;   // false: not claimable now; nothing changed
  int day = 0;            // calendar index of the claimed prize (daily claims)
  int amount = 0;
  bool credited = false;  // the amount went to the coin balance
};

class DailyRewards {
 public:
  static constexpr const char* kNextDayKey = "DailyRewards.nextDay";      // int: calendar index due next
  static constexpr const char* kLastDayKey = "DailyRewards.lastDay";      // int: day number of the last daily claim
  static constexpr const char* kTimedKey = "DailyRewards.timedClaimedAt"; // string: clock seconds of the last timed claim

  // Seconds on the local wall clock (Unix time plus the zone's offset); days start at its
  // multiples of 86400.
  using Clock = std::function<int64_t()>;
  static int64_t localClock();

  explicit DailyRewards(DailyRewardsConfig config = {}, Clock clock = localClock);

  // The rewards the game uses (set up by the app from the settings).
  static DailyRewards& global();
  static void setGlobal(std::unique_ptr<DailyRewards> rewards);

  // The calendar index the next daily claim pays.
  int dayIndex() const;
  bool canClaimDaily() const;
  DailyClaim claimDaily();
  int64_t secondsUntilDaily() const;  // 0 when claimable

  bool canClaimTimed() const;
  DailyClaim claimTimed();
  int64_t secondsUntilTimed() const;  // 0 when claimable

  const DailyRewardsConfig& config() const { return config_; }

 private:
  int64_t today() const { return floorDiv(clock_(), 86400); }
  static int64_t floorDiv(int64_t a, int64_t b);
  bool claimedBefore() const;
  int64_t lastTimed() const;  // -1 when never claimed
  bool credit(int amount) const;

  DailyRewardsConfig config_;
  Clock clock_;
};

}  // namespace orca
