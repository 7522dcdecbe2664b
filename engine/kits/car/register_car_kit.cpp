#include "engine/kits/car/register_car_kit.hpp"

#include "engine/kits/car/CarButton.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/kits/car/CarControls.hpp"
#include "engine/kits/car/SteeringWheel.hpp"
#include "engine/kits/car/vehicle_enter_exit.hpp"

namespace orca {

// Enumerations and records first: the component fields that use them name their types.
void register_car_kit() {
  describe_RideState();
  describe_CarButton();
  describe_CarController();
  describe_CarControls();
  describe_SteeringWheel();
  describe_VehicleEnterExit();
}

}  // namespace orca
