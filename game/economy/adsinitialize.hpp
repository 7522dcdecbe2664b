// A component with no behaviour, kept so scenes that carry it load.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class adsinitialize : public orca::Component {};

void describe_adsinitialize();

}  // namespace game
