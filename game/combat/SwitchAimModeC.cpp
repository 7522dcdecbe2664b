#include "game/combat/SwitchAimModeC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_SwitchAimModeC() {
  orca::describe<SwitchAimModeC>("SwitchAimModeC");
}

}  // namespace game
