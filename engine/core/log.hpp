// The developer log: plain lines, kept in memory for tests and tools, echoed to stderr on request.
// The echo skips a line that it already printed in the last few seconds, so lines that scripts
// write every frame show once in a while instead of flooding the terminal; memory keeps them all.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace orca {

class Log {
 public:
  static void write(std::string line);
  // A line the person running the game must see (progress not saved, a damaged file replaced):
  // written like any other, and printed to stderr even when the log is not echoing (headless
  // runs), so it shows exactly once either way.
  static void notice(std::string line);
  // Lines kept in memory (the most recent ones; older lines drop off past the cap).
  static std::vector<std::string> lines();
  // Lines written since the given mark; `mark()` returns the current end.
  static uint64_t mark();
  static std::vector<std::string> since(uint64_t mark);
  static bool contains(std::string_view text, uint64_t since = 0);
  static void clear();
  static void setEcho(bool echo);
  static bool echoing();
  static constexpr double kEchoRepeatSeconds = 5.0;

 private:
  static constexpr size_t kCap = 20000;
};

inline void log(std::string line) { Log::write(std::move(line)); }

}  // namespace orca
