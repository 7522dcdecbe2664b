/*
 * Turns argv into an Options in one pass from left to right. Defaults come first, then an optional
 * command word, then options, which overwrite what was set before them. The first error ends the
 * parse with an empty result and a message in `error`. Numbers are read as doubles and checked for
 * range and wholeness before they are cast to the field's type.
 */
#include "app/options.hpp"

#include <cmath>
#include <cstdlib>
#include "orca_content_dir.hpp"

namespace app {

const char* usage() {
  return R"(usage: orca [options]              play the game
       orca check [PATH...]          validate scene and template files (default: content/)
       orca scenario FILE...         play scenarios headless and check their expectations
       orca scenario --window FILE...  the same in a hidden window; `screenshot: FILE.png`
                                     steps write the picture (headless runs skip them)

options:
  --headless          no window and no sound; fixed frame delta
  --scene NAME        start in scene NAME
  --frames N          quit after N frames
  --seconds S         quit after S seconds of game time
  --data-dir DIR      where saved progress lives (default: $XDG_DATA_HOME/orca)
  --content DIR       the content folder (default: the source tree's content/)
  --screenshot FILE   render, then write the last frame to FILE (PNG)
  --autoplay          a simple bot plays the first levels
  --autoplay-levels N how many levels the bot wins before it stops (default 3)
  --profile-startup   print the time from launch to the first frame
  --soak SECONDS      with --headless: random input through every scene and level for
                      SECONDS of wall time, checking for faults (exit 1 when one is found)
  --soak-visit S      game seconds the soak spends in each scene or level (default 12)
  --seed S            the random seed of the soak and of headless autoplay (default 1)
  --record FILE       write the input of the game as played to FILE, a scenario that
                      `orca scenario FILE` replays to the same end
  --help              this text
)";
}

namespace {
// Accepts a number only when the whole string is used up, so "12x" fails. The empty string needs
// its own test because strtod stops at its end at once. strtod also reads "inf" and "nan", so the
// callers must rule those out.
bool number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  o.contentDir = ORCA_CONTENT_DIR;
  // The environment replaces the built-in folder, and a later --content replaces both.
  if (const char* c = std::getenv("ORCA_CONTENT")) o.contentDir = c;
  int i = 1;
  // The command counts only as the first argument; after an option, "check" is an unexpected
  // argument.
  if (i < argc && (std::string(argv[i]) == "check" || std::string(argv[i]) == "scenario")) o.command = argv[i++];
  for (; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as it stands, even with a leading dash, so `--seconds -1` reaches
    // the range check and is named in its message. Moving i on keeps the loop from reading the
    // value as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    double d;
    // Parsing goes on after --help, so a bad option later in the line still gives an error.
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--window") o.window = true;
    else if (a == "--profile-startup") o.profileStartup = true;
    else if (a == "--scene") { if (!value(v)) return {}; o.scene = v; }
    else if (a == "--data-dir") { if (!value(v)) return {}; o.dataDir = v; }
    else if (a == "--content") { if (!value(v)) return {}; o.contentDir = v; }
    else if (a == "--screenshot") { if (!value(v)) return {}; o.screenshot = v; }
    else if (a == "--frames") {
      if (!value(v)) return {};
      // Written as a negated range so that NaN, which fails both comparisons, is refused before
      // the cast. 10 passes, 2.5 fails the floor test.
      if (!number(v, d) || !(d >= 0 && d <= 1e12) || d != std::floor(d)) {
        error = "--frames needs a whole number, not '" + v + "'";
        return {};
      }
      o.frames = static_cast<long>(d);
    } else if (a == "--autoplay-levels") {
      if (!value(v)) return {};
      if (!number(v, d) || !(d >= 1 && d <= 1000) || d != std::floor(d)) {
        error = "--autoplay-levels needs a whole number from 1, not '" + v + "'";
        return {};
      }
      // Naming a number of levels turns the bot on as well.
      o.autoplay = true;
      o.autoplayLevels = static_cast<int>(d);
    } else if (a == "--seconds") {
      if (!value(v)) return {};
      if (!number(v, d) || !std::isfinite(d) || d < 0) { error = "--seconds needs a number, not '" + v + "'"; return {}; }
      o.seconds = d;
    } else if (a == "--soak") {
      if (!value(v)) return {};
      if (!number(v, d) || !std::isfinite(d) || d <= 0 || d > 1e7) { error = "--soak needs seconds, not '" + v + "'"; return {}; }
      o.soakSeconds = d;
    } else if (a == "--soak-visit") {
      if (!value(v)) return {};
      if (!number(v, d) || !std::isfinite(d) || d <= 0 || d > 3600) { error = "--soak-visit needs seconds, not '" + v + "'"; return {}; }
      o.soakVisitSeconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return {};
      // The upper bound is the largest uint32_t. NaN gets past the two comparisons but differs
      // from its own floor, so it is refused too.
      if (!number(v, d) || d < 0 || d > 4294967295.0 || d != std::floor(d)) { error = "--seed needs a whole number, not '" + v + "'"; return {}; }
      o.seed = static_cast<uint32_t>(d);
    } else if (a == "--record") {
      if (!value(v)) return {};
      o.record = v;
    } else if (!a.empty() && a[0] == '-') {
      error = "unknown option " + a;
      return {};
    } else if (o.command != "play") {
      // check and scenario collect bare words as files; playing the game takes none.
      o.args.push_back(a);
    } else {
      error = "unexpected argument " + a;
      return {};
    }
  }
  return o;
}

}  // namespace app
