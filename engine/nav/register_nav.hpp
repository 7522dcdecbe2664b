// Registers the navigation subsystem's component classes.
#pragma once

namespace orca {

void registerNav();

}  // namespace orca
