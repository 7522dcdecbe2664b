// The vehicle canvas: shows the left and right buttons or the steering wheel as the car's
// steering choice asks (tilt needs neither), and the car's speed in km/h.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/ui/text.hpp"

namespace orca {

class CarControls : public Component {
 public:
  Ref<CarController> car;
  Ref<GameObject> steerButtons;
  Ref<GameObject> steeringWheel;
  Ref<Text> speedText;  // optional

  void update() override;
};

void describe_CarControls();

}  // namespace orca
