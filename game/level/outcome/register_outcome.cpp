#include "game/level/outcome/register_outcome.hpp"

#include "game/level/outcome/ClassificationActivity.hpp"

namespace game {

// Enumerations and records first: the component fields that use them name their types.
void register_outcome() { describe_ClassificationActivity(); }

}  // namespace game
