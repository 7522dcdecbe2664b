/*
 * Each frame picks one car, reads its steering choice and switches the steering widgets and speed
 * text to match. An assigned car wins; otherwise the scene is searched again on each update, so a
 * change of driver needs no notice.
 */
#include "engine/kits/car/CarControls.hpp"

#include <cmath>

#include "engine/reflect/describe.hpp"

namespace orca {

CarController* CarControls::current() {
  if (car) return car.get();
  for (CarController* c : engine().findObjectsOfType<CarController>())
    if (c->driven) return c;
  return nullptr;
}

void CarControls::update() {
  CarController* c = current();
  CarSteering s = c ? c->steering() : CarSteering::Buttons;
  if (steerButtons && steerButtons->activeSelf() != (s == CarSteering::Buttons))
    steerButtons->setActive(s == CarSteering::Buttons);
  if (steeringWheel && steeringWheel->activeSelf() != (s == CarSteering::Wheel))
    steeringWheel->setActive(s == CarSteering::Wheel);
  // A speed of -10 m/s shows as 36 km/h; with no car the old text stays.
  if (speedText && c) speedText->text = std::to_string(static_cast<int>(std::lround(std::fabs(c->speed) * 3.6f))) + " km/h";
}

void describe_CarControls() {
  describe<CarControls>("CarControls")
      .field<&CarControls::car>("car")
      .field<&CarControls::steerButtons>("steerButtons")
      .field<&CarControls::steeringWheel>("steeringWheel")
      .field<&CarControls::speedText>("speedText");
}

}  // namespace orca
