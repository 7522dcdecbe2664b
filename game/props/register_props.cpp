#include "game/props/register_props.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_props() {}

}  // namespace game
