/*
 * Parses the command line, then reports a bad option with exit code 2, prints the help, or runs
 * the game.
 */
#include <cstdio>

#include "app/game_app.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "orca: %s\n%s", error.c_str(), app::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  return app::run(*options);
}
