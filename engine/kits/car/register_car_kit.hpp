// Describes the car kit (vehicle enter and exit, the car controller) to the type registry.
#pragma once

namespace orca {
void register_car_kit();
}
