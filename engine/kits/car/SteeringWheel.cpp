/*
 * Adds up the pointer's movement around the wheel's centre into a clamped angle. show() turns the
 * graphic and publishes the same angle as an axis value, so it follows each change. Only the
 * instance that managed to register the axis writes or removes it.
 */
#include "engine/kits/car/SteeringWheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace orca {

void SteeringWheel::onEnable() {
  registered_ = VirtualInput::registerAxis(CarController::kWheelAxis);
  angle = 0;
  held_ = false;
  show();
}

void SteeringWheel::onDisable() {
  if (registered_) VirtualInput::removeAxis(CarController::kWheelAxis);
  registered_ = false;
}

void SteeringWheel::update() {
  if (!held_ && angle != 0) {
    // Unscaled time keeps the spring-back independent of the time scale. At 360 degrees per second
    // a 0.02 s frame moves 7.2 degrees, and the max and min stop it at 0 instead of swinging past.
    float step = returnSpeed * engine().time.unscaledDeltaTime;
    angle = angle > 0 ? std::max(0.0f, angle - step) : std::min(0.0f, angle + step);
  }
  show();
}

void SteeringWheel::onPointerDown(PointerEvent& e) {
  held_ = true;
  last_ = pointerAngle(e.position);
}

void SteeringWheel::onDrag(PointerEvent& e) {
  float now = pointerAngle(e.position);
  float delta = now - last_;
  // atan2 jumps at 180 degrees: going from 179 to -179 gives -358, which becomes the true turn of
  // 2.
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  last_ = now;
  angle = std::clamp(angle - delta, -maxAngle, maxAngle);  // screen angles grow anticlockwise
  show();
}

void SteeringWheel::onPointerUp(PointerEvent&) { held_ = false; }

float SteeringWheel::pointerAngle(vec2 screen) const {
  RectTransform* rt = RectTransform::of(gameObject());
  vec2 c = rt ? rt->screenRect().center() : vec2(0);
  return glm::degrees(std::atan2(screen.y - c.y, screen.x - c.x));
}

void SteeringWheel::show() {
  if (RectTransform* rt = RectTransform::of(gameObject())) rt->rotation.z = -angle;
  if (registered_) VirtualInput::setAxis(CarController::kWheelAxis, value());
}

void describe_SteeringWheel() {
  describe<SteeringWheel>("SteeringWheel")
      .field<&SteeringWheel::maxAngle>("maxAngle")
      .field<&SteeringWheel::returnSpeed>("returnSpeed")
      .field<&SteeringWheel::angle>("angle");
}

}  // namespace orca
