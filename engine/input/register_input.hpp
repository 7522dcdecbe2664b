// Describes the input subsystem's types (the KeyCode enumeration) to the type registry.
#pragma once

namespace orca {

void registerInput();

}  // namespace orca
