#include "engine/core/log.hpp"

#include <cstdio>

namespace orca {
namespace {
struct LogState {
  std::deque<std::string> lines;
  uint64_t first = 0;  // absolute index of lines.front()
  bool echo = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(std::string line) {
  auto& s = state();
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  s.lines.push_back(std::move(line));
  if (s.lines.size() > kCap) {
    s.lines.pop_front();
    ++s.first;
  }
}

std::vector<std::string> Log::lines() { return {state().lines.begin(), state().lines.end()}; }

uint64_t Log::mark() { return state().first + state().lines.size(); }

std::vector<std::string> Log::since(uint64_t mark) {
  auto& s = state();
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
  s.first += s.lines.size();
  s.lines.clear();
}

void Log::setEcho(bool echo) { state().echo = echo; }

}  // namespace orca
