#include "game/ui/register_ui.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_ui() {}

}  // namespace game
