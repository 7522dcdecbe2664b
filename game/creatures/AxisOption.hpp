// Which axes the on-screen joystick publishes.
#pragma once

namespace game {

enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

void describe_AxisOption();

}  // namespace game
