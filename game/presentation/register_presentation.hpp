// Describes the camera and presentation component classes to the type registry.
#pragma once

namespace game {
void register_presentation();
}
