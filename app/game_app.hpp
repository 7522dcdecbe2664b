// Runs the game (window or headless) and the tool commands.
#pragma once
#include "app/options.hpp"

namespace app {
int run(const Options& options);
}
