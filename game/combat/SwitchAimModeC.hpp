// Marks an object that switches the fighter to aiming.
#pragma once

#include "engine/core/engine.hpp"

namespace game {

class SwitchAimModeC : public orca::Component {
};

void describe_SwitchAimModeC();

}  // namespace game
