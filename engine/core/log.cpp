/*
 * Keeps a bounded queue of log lines in one process-wide state and optionally prints them to
 * stderr. Positions are absolute line counts, so a mark keeps its meaning when old lines drop off
 * or the log is cleared.
 */
#include "engine/core/log.hpp"

#include <chrono>
#include <cstdio>
#include <unordered_map>

namespace orca {
namespace {
struct LogState {
  std::deque<std::string> lines;
  uint64_t first = 0;  // absolute index of lines.front()
  bool echo = false;
  std::unordered_map<std::string, double> echoedAt;  // line -> seconds on the steady clock
};

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Prints the line unless it was printed within the repeat window.
void echo(LogState& s, const std::string& line) {
  const double t = now();
  // Bounds the map's growth by dropping entries whose window has passed; they would print again
  // anyway.
  if (s.echoedAt.size() > 4096) std::erase_if(s.echoedAt, [&](auto& e) { return t - e.second >= Log::kEchoRepeatSeconds; });
  auto [it, fresh] = s.echoedAt.try_emplace(line, t);
  if (!fresh) {
    // The stored time stays put on a skip, so a line written every frame still prints about every
    // five seconds.
    if (t - it->second < Log::kEchoRepeatSeconds) return;
    it->second = t;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(std::string line) {
  auto& s = state();
  if (s.echo) echo(s, line);
  s.lines.push_back(std::move(line));
  if (s.lines.size() > kCap) {
    s.lines.pop_front();
    ++s.first;
  }
}

void Log::notice(std::string line) {
  if (!state().echo) std::fprintf(stderr, "%s\n", line.c_str());
  write(std::move(line));
}

std::vector<std::string> Log::lines() { return {state().lines.begin(), state().lines.end()}; }

uint64_t Log::mark() { return state().first + state().lines.size(); }

std::vector<std::string> Log::since(uint64_t mark) {
  auto& s = state();
  // With first at 100, mark 130 starts at offset 30, while mark 50 starts at 0 because its
  // earliest lines are gone.
  uint64_t from = mark > s.first ? mark - s.first : 0;
  if (from >= s.lines.size()) return {};
  return {s.lines.begin() + static_cast<long>(from), s.lines.end()};
}

bool Log::contains(std::string_view text, uint64_t since) {
  for (auto& l : Log::since(since))
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::clear() {
  auto& s = state();
  // Advancing by the removed count keeps earlier marks from pointing at later lines.
  s.first += s.lines.size();
  s.lines.clear();
}

void Log::setEcho(bool echo) { state().echo = echo; }

bool Log::echoing() { return state().echo; }

}  // namespace orca
