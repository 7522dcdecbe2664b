// The vehicle canvas: shows the left and right buttons or the steering wheel as the car's
// steering choice asks (tilt needs neither), and the car's speed in km/h. With no car set it
// serves the driven car of the scene; with none (a boat) it shows the buttons.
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

 private:
  CarController* current();
};

void describe_CarControls();

}  // namespace orca
