#include "engine/kits/car/register_car_kit.hpp"

#include "engine/kits/car/vehicle_enter_exit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_car_kit() {
  describe_RideState();
  describe_VehicleEnterExit();
}

}  // namespace orca
