/*
 * Turns pointer drags on the handle into values on two virtual axes. Enabling registers the axes
 * and disabling removes them, while start records the rest position from which each offset is
 * measured. Drag, release and abc all place the handle first and then publish through
 * UpdateVirtualAxes.
 */
#include "game/creatures/Joystick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/virtual_input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

using orca::VirtualInput;

// Gives up any earlier axis first, so an object holds at most one. If registration is refused,
// name_ stays empty and later updates and removals do nothing.
void VirtualAxis::create(const std::string& name) {
  remove();
  if (VirtualInput::registerAxis(name)) name_ = name;
}

void VirtualAxis::update(float value) const {
  if (registered()) VirtualInput::setAxis(name_, value);
}

void VirtualAxis::remove() {
  if (registered()) VirtualInput::removeAxis(name_);
  name_.clear();
}

void Joystick::onEnable() { CreateVirtualAxes(); }

// The rest position in screen pixels, with the handle's rectangle laid out first.
void Joystick::start() {
  if (orca::RectTransform* r = orca::RectTransform::of(gameObject())) r->syncUp();
  m_StartPos = transform().position();
}

void Joystick::onDisable() {
  m_HorizontalVirtualAxis.remove();
  m_VerticalVirtualAxis.remove();
}

void Joystick::onPointerDown(orca::PointerEvent&) {}

void Joystick::onPointerUp(orca::PointerEvent&) {
  transform().setPosition(m_StartPos);
  UpdateVirtualAxes(m_StartPos);
}

void Joystick::onDrag(orca::PointerEvent& e) {
  // Only drags are blocked; release and abc still bring the handle back to rest.
  if (domove) return;
  int r = range();
  int dx = 0, dy = 0;
  // Whole pixels, cut towards zero: with a range of 100, an offset of 130.7 gives 100 and -40.6
  // gives -40. Each axis is clamped alone, so the reach is a square and a corner publishes full
  // deflection on both.
  if (m_UseX) dx = std::clamp(static_cast<int>(std::trunc(e.position.x - m_StartPos.x)), -r, r);
  if (m_UseY) dy = std::clamp(static_cast<int>(std::trunc(e.position.y - m_StartPos.y)), -r, r);
  transform().setPosition(m_StartPos + orca::vec3(static_cast<float>(dx), static_cast<float>(dy), 0.0f));
  UpdateVirtualAxes(transform().position());
}

void Joystick::abc() {
  transform().setPosition(m_StartPos);
  UpdateVirtualAxes(m_StartPos);
}

void Joystick::CreateVirtualAxes() {
  // The choice is read here only, so a change to axesToUse takes effect at the next enabling.
  m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
  m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
  if (m_UseX) m_HorizontalVirtualAxis.create(horizontalAxisName);
  if (m_UseY) m_VerticalVirtualAxis.create(verticalAxisName);
}

// The handle's offset from rest as a fraction of the range; a joystick without range publishes 0.
void Joystick::UpdateVirtualAxes(orca::vec3 value) {
  orca::vec3 delta = value - m_StartPos;
  float r = static_cast<float>(range());
  // An offset of 40 pixels with a range of 100 publishes 0.4.
  if (r > 0) delta /= r;
  else delta = orca::vec3(0);
  if (m_UseX) m_HorizontalVirtualAxis.update(delta.x);
  if (m_UseY) m_VerticalVirtualAxis.update(delta.y);
}

// A negative setting counts as 0, which keeps the lower bound -r from exceeding r in the clamps of
// onDrag.
int Joystick::range() const { return std::max(MovementRange, 0); }

void describe_Joystick() {
  orca::describe<Joystick>("Joystick")
      .field<&Joystick::domove>("domove")
      .field<&Joystick::MovementRange>("MovementRange")
      .field<&Joystick::axesToUse>("axesToUse")
      .field<&Joystick::horizontalAxisName>("horizontalAxisName")
      .field<&Joystick::verticalAxisName>("verticalAxisName")
      .op("abc", &Joystick::abc);
}

}  // namespace game
