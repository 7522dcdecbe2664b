#include "app/soak.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "app/engine_setup.hpp"
#include "app/soak_input.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/web_pages.hpp"
#include "game/level/prefs_keys.hpp"
#include "game/register_game.hpp"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's own count of live bytes
#else
#include <malloc.h>
#endif

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDelta = 1.0f / 60.0f;
constexpr size_t kMaxProblemsOfAKind = 5;
constexpr double kGrowthAllowedMb = 16;  // live memory the later rounds may add to the second's

double liveMb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
  return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#endif
}

struct Visit {
  std::string scene;
  int level = 0;  // the saved "key" for scene "3"; 0 for other scenes
};

// The level variants of the gameplay scene: its "Levels" object's children named Level<n>.
int levelCount(orca::Engine& engine) {
  if (!engine.hasScene("3") || !engine.loadSceneNow("3")) return 0;
  orca::GameObject* levels = engine.activeScene().findPath("Levels");
  int n = 0;
  if (levels)
    for (size_t i = 0; i < levels->transform().childCount(); ++i)
      n += levels->transform().child(i)->gameObject().name.rfind("Level", 0) == 0;
  return n;
}

std::vector<Visit> visitsOf(orca::Engine& engine, int levels) {
  std::vector<Visit> out;
  for (const std::string& name : engine.sceneNames()) {
    if (name != "3") out.push_back({name, 0});
    else
      for (int l = 1; l <= levels; ++l) out.push_back({name, l});
  }
  return out;
}

// Collects problems, a few of each kind.
struct Problems {
  SoakReport& report;
  std::map<std::string, size_t> seen;
  void add(const std::string& kind, const std::string& line) {
    report.passed = false;
    if (seen[kind]++ < kMaxProblemsOfAKind) report.problems.push_back(kind + ": " + line);
  }
};

void checkLog(uint64_t& mark, const Visit& v, Problems& p) {
  for (const std::string& line : orca::Log::since(mark))
    if (line.find("Missing reference") != std::string::npos)
      p.add("missing reference", "in " + v.scene + (v.level ? " level " + std::to_string(v.level) : "") + ": " + line);
  mark = orca::Log::mark();
}

void play(orca::Engine& engine, const Visit& v, SoakInput& input, double seconds) {
  if (v.level) {
    orca::Prefs::setInt(game::keys::kKey, v.level);
    orca::Prefs::setInt(game::keys::kOpenLevel, std::max(orca::Prefs::getInt(game::keys::kOpenLevel), v.level));
  }
  engine.time.timeScale = 1;  // a pause left by the last visit does not carry over
  // As the game changes scenes: asked for during a frame, taking effect at its end.
  engine.loadScene(v.scene);
  engine.step(kDelta);
  if (engine.activeScene().name() != v.scene) return;
  for (long f = 0, n = std::lround(seconds / kDelta); f < n && !engine.quitRequested(); ++f) {
    input.act();
    engine.step(kDelta);
  }
}

}  // namespace

std::vector<std::string> savedKeysOutOfRange(int levels) {
  namespace k = game::keys;
  struct IntRange {
    std::string_view key;
    int lo, hi;
  } ints[] = {{k::kKey, 0, std::max(levels, 1)},     {k::kOpenLevel, 0, levels + 1},
              {k::kCoins, 0, 1'000'000'000},          {k::kMoneyAmount, 0, 2'000'000'000},
              {k::kPlayerSelect, 0, 1},               {k::kReward, 0, 1'000'000}};
  struct FloatRange {
    std::string_view key;
    float lo, hi;
  } floats[] = {{k::kGlobalVolume, 0, 1}, {k::kGlobalMusicVolume, 0, 1}, {k::kGlobalSoundsVolume, 0, 1},
                {k::kScrollValue, 0, 1}};
  std::vector<std::string> out;
  for (auto& r : ints)
    if (int v = orca::Prefs::getInt(r.key); v < r.lo || v > r.hi)
      out.push_back(std::string(r.key) + " = " + std::to_string(v) + ", outside " + std::to_string(r.lo) + ".." +
                    std::to_string(r.hi));
  for (auto& r : floats)
    if (float v = orca::Prefs::getFloat(r.key, r.lo); !(v >= r.lo && v <= r.hi))
      out.push_back(std::string(r.key) + " = " + std::to_string(v) + ", outside 0..1");
  return out;
}

SoakReport soak(orca::Engine& engine, const SoakSettings& s) {
  SoakReport report;
  Problems problems{report};
  orca::Random::seed(s.seed);
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  const int levels = levelCount(engine);
  const std::vector<Visit> visits = visitsOf(engine, levels);
  SoakInput input(engine, s.seed);
  uint64_t mark = orca::Log::mark();
  double baselineMb = -1;  // after the second round, when the caches are full
  // Every scene and level once at least, then round after round until the time is up.
  for (size_t i = 0; (i < visits.size() || Clock::now() < end) && !visits.empty(); ++i) {
    const Visit& v = visits[i % visits.size()];
    play(engine, v, input, s.visitSeconds);
    ++report.visits;
    report.gameSeconds += s.visitSeconds;
    checkLog(mark, v, problems);
    for (const std::string& bad : savedKeysOutOfRange(levels)) problems.add("saved key", bad + " after " + v.scene);
    if ((i + 1) % visits.size() != 0) continue;
    ++report.rounds;
    const double mb = liveMb();
    if (s.print) std::printf("soak: round %d done, %d visits, %.1f MB live\n", report.rounds, report.visits, mb);
    // The first round fills the caches; from the second on, live memory must stay flat.
    if (report.rounds == 2) baselineMb = mb;
    if (report.rounds > 2 && mb - baselineMb > kGrowthAllowedMb)
      problems.add("memory", "live memory grew from " + std::to_string(baselineMb) + " MB after round 2 to " +
                                 std::to_string(mb) + " MB after round " + std::to_string(report.rounds));
  }
  if (visits.empty()) problems.add("content", "no scenes to visit");
  return report;
}

int runSoak(const Options& o) {
  if (!o.headless) {
    std::fprintf(stderr, "orca: --soak runs headless; add --headless\n");
    return 2;
  }
  Options options = o;
  if (!options.dataDir) options.dataDir = ":memory:";  // a soak never touches the player's progress
  orca::Engine engine;
  setupEngine(engine, options);
  game::registerGame();
  // Buttons that open web pages are pressed too; no browser is started for them.
  orca::WebPages::setOpener(std::make_unique<orca::RecordingWebOpener>());
  SoakSettings s;
  s.seconds = *o.soakSeconds;
  s.seed = o.seed;
  if (o.soakVisitSeconds) s.visitSeconds = *o.soakVisitSeconds;
  const SoakReport r = soak(engine, s);
  for (const std::string& p : r.problems) std::printf("soak: %s\n", p.c_str());
  std::printf("soak: %s: %d visits in %d rounds, %.0f s of play, seed %u\n", r.passed ? "passed" : "FAILED", r.visits,
              r.rounds, r.gameSeconds, s.seed);
  return r.passed ? 0 : 1;
}

}  // namespace app
