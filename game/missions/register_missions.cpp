#include "game/missions/register_missions.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_missions() {}

}  // namespace game
