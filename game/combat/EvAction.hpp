// What a GlobalConditionC does when its condition passes.
#pragma once

namespace game {

enum class EvAction { Spawn = 0, Enable = 1, Delete = 2, None = 3 };

void describe_EvAction();

}  // namespace game
