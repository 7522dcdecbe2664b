// The on-screen joystick: a handle the player drags up to `MovementRange` pixels from its rest
// position along each axis, published as two named virtual axes in -1..1. While `domove` is set
// it ignores drags; `abc` puts the handle back and zeroes the axes.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/creatures/AxisOption.hpp"

namespace game {

// A named axis this joystick registered with the virtual input, or none.
class VirtualAxis {
 public:
  // Registers `name`; a name another control already holds stays theirs (and is logged).
  void create(const std::string& name);
  void update(float value) const;
  void remove();
  bool registered() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class Joystick : public orca::Component,
                 public orca::PointerDownHandler,
                 public orca::PointerUpHandler,
                 public orca::DragHandler {
 public:
  bool domove = false;
  int MovementRange = 100;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontall";
  std::string verticalAxisName = "Verticall";
  orca::vec3 m_StartPos{0};
  bool m_UseX = false;
  bool m_UseY = false;
  VirtualAxis m_HorizontalVirtualAxis;
  VirtualAxis m_VerticalVirtualAxis;

  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onPointerDown(orca::PointerEvent& e) override;
  void onPointerUp(orca::PointerEvent& e) override;
  void onDrag(orca::PointerEvent& e) override;

  // Re-centres the handle and publishes zero on both axes.
  void abc();

 private:
  void CreateVirtualAxes();
  void UpdateVirtualAxes(orca::vec3 value);
  int range() const;
};

void describe_Joystick();

}  // namespace game
