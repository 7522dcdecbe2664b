#include "engine/kits/car/register_car_kit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_car_kit() {}

}  // namespace orca
