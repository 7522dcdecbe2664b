#include "app/engine_setup.hpp"

// One include and one call per engine subsystem, in dependency order.

namespace app {

void setupEngine(orca::Engine& engine, const Options& options) {
  (void)engine;
  (void)options;
}

}  // namespace app
