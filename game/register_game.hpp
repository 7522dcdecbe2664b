// Describes every game component class to the type registry.
#pragma once

namespace game {
void registerGame();
}
