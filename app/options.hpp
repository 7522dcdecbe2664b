// Command-line options of the orca executable.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string command = "play";      // play | check | scenario
  std::vector<std::string> args;     // files for check and scenario
  bool headless = false;
  std::optional<std::string> scene;  // start scene
  std::optional<long> frames;        // stop after N frames
  std::optional<double> seconds;     // stop after S seconds of game time
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;
  std::string contentDir;
  bool autoplay = false;
  int autoplayLevels = 3;  // levels the bot wins before it stops
  bool profileStartup = false;
  std::optional<double> soakSeconds;  // --soak: random play through every scene for this long
  std::optional<double> soakVisitSeconds;  // --soak-visit: game seconds in each scene or level
  uint32_t seed = 1;                  // --seed: the soak's and the headless bot's random choices
  std::optional<std::string> record;  // --record: the input of the game played, as a scenario
  bool window = false;                // scenario --window: play in a hidden window, taking pictures
  bool help = false;
};

// Parses argv; on a bad option returns nothing and fills `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace app
