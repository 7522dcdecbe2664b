// Describes the door, vehicle and motion prop components to the type registry.
#pragma once

namespace game {
void register_props();
}
