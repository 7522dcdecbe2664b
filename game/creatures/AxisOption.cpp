/*
 * Registers the joystick's axis choices by name, with numbers matching the enum.
 */
#include "game/creatures/AxisOption.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_AxisOption() {
  orca::describeEnum<AxisOption>("AxisOption", {{"Both", 0}, {"OnlyHorizontal", 1}, {"OnlyVertical", 2}});
}

}  // namespace game
